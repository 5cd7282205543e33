-- PARAMS: CARIKOD text
-- "Marka Satış Analizi" of the stock page: what the customer bought in the current year,
-- brand by brand (outgoing stock movements to him at their net prices), the largest first.
SELECT s.marka AS marka, SUM(h.STHAR_GCMIK * h.STHAR_NF) AS satis_tutari
FROM TBLSTHAR h JOIN tb_stoksabit s ON upper(s.stok_kodu) = upper(h.STOK_KODU)
WHERE h.STHAR_GCKOD = 'C' AND upper(h.STHAR_CARIKOD) = upper(:CARIKOD)
  AND date_trunc('year', h.STHAR_TARIH) = date_trunc('year', getdate())
GROUP BY s.marka
ORDER BY satis_tutari DESC, s.marka
