-- PARAMS: CARIKOD text, DAY integer
-- "Hareketsiz Stok": parts on stock that had no stock movement at all, in or out, in the
-- last DAY days (today included): the slow movers a salesman should offer. The list is the
-- same for every customer.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN tb_stoksabit s ON s.stok_kodu = a.stok_kodu
WHERE s.stok_bakiye > 0
  AND NOT EXISTS (SELECT 1 FROM TBLSTHAR h WHERE upper(h.STOK_KODU) = upper(a.stok_kodu)
                    AND h.STHAR_TARIH > CAST(getdate() AS date) - COALESCE(:DAY, 0))
ORDER BY a.stok_kodu
