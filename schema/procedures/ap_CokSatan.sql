-- PARAMS: CARIKOD
-- "En Çok Satan Ürünler": the 50 parts that went out to customers in the largest
-- quantities over the last 90 days (outgoing stock movements of invoices and delivery
-- notes), the best seller first. The list is the same for every customer.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN (SELECT STOK_KODU, SUM(STHAR_GCMIK) AS MIKTAR FROM TBLSTHAR
      WHERE STHAR_GCKOD = 'C' AND date(STHAR_TARIH) > date(GETDATE(), '-90 days')
      GROUP BY STOK_KODU) t ON t.STOK_KODU = a.stok_kodu
ORDER BY t.MIKTAR DESC, a.stok_kodu
LIMIT 50
