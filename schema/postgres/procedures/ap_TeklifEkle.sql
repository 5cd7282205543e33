-- PARAMS: CARI_KOD text, KULLID text, STOKKODU text, MIKTAR double precision, FIYAT double precision, ISKONTO double precision
-- Puts a part into the customer's open quotation, opening one dated today in the adding
-- salesman's name when he has none. A part the open quotation already holds (added from
-- another workstation since this one looked) has its line changed instead of doubled.
-- The open quotation's header row is taken first (the no-op update on conflict locks it),
-- as the quotation's save does: a line added while another workstation saves either goes
-- in before the save reads the lines, or waits and then opens the customer's next
-- quotation.
INSERT INTO TB_TEKLIF (TARIH, CARI_KODU, DURUMU, KULLID)
VALUES (CAST(getdate() AS date), :CARI_KOD, 'A', COALESCE(:KULLID, ''))
ON CONFLICT (CARI_KODU) WHERE DURUMU = 'A' DO UPDATE SET DURUMU = TB_TEKLIF.DURUMU;
INSERT INTO TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, KTARIH, MIKTAR, FIYAT, ISKONTO, KAYITID)
SELECT ID, :STOKKODU, :CARI_KOD, CAST(getdate() AS date), COALESCE(:MIKTAR, 0), COALESCE(:FIYAT, 0),
       COALESCE(:ISKONTO, 0), COALESCE(:KULLID, '')
FROM TB_TEKLIF WHERE CARI_KODU = :CARI_KOD AND DURUMU = 'A'
ON CONFLICT (TEKLIFID, STOK_KODU) DO UPDATE SET KTARIH = excluded.KTARIH, MIKTAR = excluded.MIKTAR,
  FIYAT = excluded.FIYAT, ISKONTO = excluded.ISKONTO, KAYITID = excluded.KAYITID
