-- PARAMS: CARIKOD text, DAY integer
-- "Hareketsiz Stok": parts on stock that had no stock movement at all, in or out, in the
-- last DAY days (today included): the slow movers a salesman should offer. The list is the
-- same for every customer: the movements are counted part by part on the server, whoever
-- they belong to.
SELECT a.* FROM VW_ANALIZSTOK a
JOIN tb_stoksabit s ON s.stok_kodu = a.stok_kodu
LEFT JOIN af_StokHareketToplami(CAST(getdate() AS date) - COALESCE(:DAY, 0) + 1, NULL) t
  ON t.stok_kodu = upper(a.stok_kodu)
WHERE s.stok_bakiye > 0 AND t.stok_kodu IS NULL
ORDER BY a.stok_kodu
