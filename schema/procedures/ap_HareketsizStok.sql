-- PARAMS: CARIKOD, DAY
-- "Hareketsiz Stok": parts on stock that had no stock movement at all, in or out, in the
-- last DAY days (today included): the slow movers a salesman should offer. The list is the
-- same for every customer.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN tb_stoksabit s ON s.stok_kodu = a.stok_kodu
WHERE s.stok_bakiye > 0
  AND NOT EXISTS (SELECT 1 FROM TBLSTHAR h WHERE h.STOK_KODU = a.stok_kodu
                    AND date(h.STHAR_TARIH) > date(GETDATE(), '-' || IFNULL(:DAY, 0) || ' days'))
ORDER BY a.stok_kodu
