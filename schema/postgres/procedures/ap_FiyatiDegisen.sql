-- PARAMS: CARIKOD text, DAY integer
-- "Fiyatı Değişen Ürünler": parts whose list price changed in the last DAY days (today
-- included), from the price history the database keeps. The list is the same for every
-- customer.
SELECT a.* FROM VW_ANALIZSTOK a
WHERE EXISTS (SELECT 1 FROM TB_FIYATDEGISIM f WHERE upper(f.STOK_KODU) = upper(a.stok_kodu)
                AND CAST(f.TARIH AS date) > CAST(getdate() AS date) - COALESCE(:DAY, 0))
ORDER BY a.stok_kodu
