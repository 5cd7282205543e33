-- PARAMS: MARKA text
-- The models of one vehicle make, in alphabetical order.
SELECT MODEL FROM TB_ARAC WHERE lower(MARKA COLLATE "C") = lower(:MARKA COLLATE "C")
ORDER BY af_AramaNormal(MODEL) COLLATE "C", lower(MODEL COLLATE "C")
