-- What an entry note's expense-contract instalment and sales-commission closing read: the
-- closings a commission history calculated, and the day from which closings may be linked to an
-- entry note (the lookup takes its day, the typed closing's check the moment as stored).
ALTER TABLE tulva_fin.conta_corrente_agente ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric;
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS inicio_fechamento_comissao timestamp(0);
CREATE INDEX IF NOT EXISTS titulo_pagar_contrato ON tulva_fin.titulo_pagar (id_contrato);
CREATE INDEX IF NOT EXISTS nota_entrada_titulo_contrato ON tulva_mat.nota_entrada (sequencial_titulo_pagar);
