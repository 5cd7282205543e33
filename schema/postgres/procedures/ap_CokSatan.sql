-- PARAMS: CARIKOD text
-- "En Çok Satan Ürünler": the 50 parts that went out to customers in the largest
-- quantities over the last 90 days (outgoing stock movements of invoices and delivery
-- notes), the best seller first. The list is the same for every customer.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN (SELECT upper(STOK_KODU) AS STOK_KODU, SUM(STHAR_GCMIK) AS MIKTAR FROM TBLSTHAR
      WHERE STHAR_GCKOD = 'C' AND STHAR_TARIH > CAST(getdate() AS date) - 90
      GROUP BY upper(STOK_KODU)) t ON t.STOK_KODU = upper(a.stok_kodu)
ORDER BY t.MIKTAR DESC, a.stok_kodu
LIMIT 50
