-- PARAMS: CARIKOD, ILK, SON
-- "Bugün Giren Ürünler": the catalogue parts that came into stock (an incoming stock
-- movement of the ERP) on any day from ILK to SON, both included. The list is the same
-- for every customer.
SELECT a.* FROM VW_ANALIZSTOK a
WHERE EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = a.stok_kodu AND h.STHAR_GCKOD = 'G'
                AND date(h.STHAR_TARIH) BETWEEN date(:ILK) AND date(:SON))
ORDER BY a.stok_kodu
