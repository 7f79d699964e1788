-- What the payable detail window reads besides the title: the commitments' minimum days to a due
-- date (the company's PARAMETROS.DIAS_MINIMO_VENCIMENTO is the default), the user's collection
-- place by company, the titles a conversion joined (origin and destination), the staff's right to
-- change an approved title's cost split, a supplier's blocking and the cost-split tables.
CREATE TABLE IF NOT EXISTS tulva_fin.parametros_empenho (
  codigo_empresa         numeric NOT NULL,
  codigo_empenho         numeric NOT NULL,
  dias_minimo_vencimento numeric,
  PRIMARY KEY (codigo_empresa, codigo_empenho)
);
CREATE TABLE IF NOT EXISTS tulva_fin.parametro_local_cobranca (
  codigo_empresa       numeric NOT NULL,
  usuario              varchar(30) NOT NULL,
  codigo_empresa_local numeric NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
CREATE SEQUENCE IF NOT EXISTS tulva_fin.sq_item_conversao_pagar;
CREATE TABLE IF NOT EXISTS tulva_fin.item_conversao_pagar (
  id_item_conversao_pagar         numeric PRIMARY KEY DEFAULT nextval('tulva_fin.sq_item_conversao_pagar'),
  sequencial_titulo_pagar_origem  numeric,
  sequencial_titulo_pagar         numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_titulo ON tulva_fin.item_conversao_pagar (sequencial_titulo_pagar);
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
ALTER TABLE tulva_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0;

-- The supplier's situation for an operation: "B" when it is blocked, "L" otherwise (an unknown
-- code too).
CREATE OR REPLACE FUNCTION tulva_mat.situacao_fornecedor(p_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM tulva_mat.fornecedor f
                            WHERE f.codigo_fornecedor = p_fornecedor AND f.bloqueado = 1)
              THEN 'B' ELSE 'L' END
$$;

-- The cost-split tables a payable may take its split from (the unified chart of accounts).
CREATE TABLE IF NOT EXISTS tulva_ger.tabela_rateio (
  id_tabela_rateio numeric PRIMARY KEY,
  descricao        varchar(100)
);
