-- What the supplier-document import's titles and category step read beside the stand-ins of
-- db/55_tulva_nfe/247 (the carriers' instalment plans and the freight closing switch) and
-- db/20_tulva_fin/405 (what an advance has given back): the start of the new financial return of
-- the occurrence-report categories.
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS inicio_nova_dev_financeira timestamp(0);

-- The category's columns the import's category step reads beside those its other readers added.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS empenho_frete                 numeric,
  ADD COLUMN IF NOT EXISTS objeto_custo_frete            varchar(7),
  ADD COLUMN IF NOT EXISTS permitir_transp_interestadual numeric(1),
  ADD COLUMN IF NOT EXISTS obter_conta_doc_referenciado  numeric(1);

-- The open instalments of the expense contracts: a contract's payables not settled and not tied
-- to an entry note other than the one the title itself records. A contract's pending value is
-- their sum; the import's contract and instalment boxes list and read them.
CREATE OR REPLACE VIEW tulva_mat.v_parcela_contrato_aberta AS
  SELECT t.id_contrato, t.sequencial_titulo_pagar, t.numero_titulo, t.data_vencimento, t.valor
    FROM tulva_fin.titulo_pagar t
   WHERE t.id_contrato IS NOT NULL
     AND t.data_baixa IS NULL
     AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                      WHERE n.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND n.sequencial_nota_entrada IS DISTINCT FROM t.sequencial_nota_entrada);
