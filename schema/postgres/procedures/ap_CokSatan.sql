-- PARAMS: CARIKOD text
-- "En Çok Satan Ürünler": the 50 parts that went out to customers in the largest
-- quantities over the last 90 days (outgoing stock movements of invoices and delivery
-- notes), the best seller first. The list is the same for every customer: the movements
-- are counted part by part on the server, whoever they belong to.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN af_StokHareketToplami(CAST(getdate() AS date) - 89, NULL) t ON t.stok_kodu = upper(a.stok_kodu)
WHERE t.cikis_adet > 0
ORDER BY t.cikis DESC, a.stok_kodu
LIMIT 50
