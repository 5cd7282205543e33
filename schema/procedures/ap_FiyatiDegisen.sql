-- PARAMS: CARIKOD, DAY
-- "Fiyatı Değişen Ürünler": parts whose list price changed in the last DAY days (today
-- included), from the price history the database keeps. The list is the same for every
-- customer.
SELECT a.* FROM VW_ANALIZSTOK a
WHERE EXISTS (SELECT 1 FROM TB_FIYATDEGISIM f WHERE f.STOK_KODU = a.stok_kodu
                AND date(f.TARIH) > date(GETDATE(), '-' || IFNULL(:DAY, 0) || ' days'))
ORDER BY a.stok_kodu
