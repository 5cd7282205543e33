-- PARAMS: CARIKOD text, ILK timestamp(3), SON timestamp(3)
-- "Bugün Giren Ürünler": the catalogue parts that came into stock (an incoming stock
-- movement of the ERP) on any day from ILK to SON, both included. The list is the same
-- for every customer: the movements are counted part by part on the server, whoever
-- they belong to.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN af_StokHareketToplami(CAST(:ILK AS date), CAST(:SON AS date)) t ON t.stok_kodu = upper(a.stok_kodu)
WHERE t.giris_adet > 0
ORDER BY a.stok_kodu
