-- PARAMS: CARI_KOD, KULLID, STOKKODU, MIKTAR, FIYAT, ISKONTO
-- Puts a part into the customer's open quotation, opening one dated today in the adding
-- salesman's name when he has none. A part the open quotation already holds (added from
-- another workstation since this one looked) has its line changed instead of doubled.
INSERT INTO TB_TEKLIF (TARIH, CARI_KODU, DURUMU, KULLID)
SELECT date(GETDATE()), :CARI_KOD, 'A', IFNULL(:KULLID, '')
WHERE NOT EXISTS (SELECT 1 FROM TB_TEKLIF WHERE CARI_KODU = :CARI_KOD AND DURUMU = 'A');
INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, KTARIH, MIKTAR, FIYAT, ISKONTO, KAYITID)
SELECT ID, :STOKKODU, :CARI_KOD, date(GETDATE()), IFNULL(:MIKTAR, 0), IFNULL(:FIYAT, 0), IFNULL(:ISKONTO, 0),
       IFNULL(:KULLID, '')
FROM TB_TEKLIF WHERE CARI_KODU = :CARI_KOD AND DURUMU = 'A'
ON CONFLICT (TEKLIFID, STOK_KODU) DO UPDATE SET KTARIH = excluded.KTARIH, MIKTAR = excluded.MIKTAR,
  FIYAT = excluded.FIYAT, ISKONTO = excluded.ISKONTO, KAYITID = excluded.KAYITID
