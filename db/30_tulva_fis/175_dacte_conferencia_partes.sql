-- The rest of what the conference DACTE reads of a CT-e: its emitter entity, receiver and
-- expeditor, start and end cities, the taker's own data (used when the taker is neither the sender
-- nor the recipient), the ICMS situation, the road's capacity flag and the cancellation; the ICMS
-- situations, the insurance rows, the toll vouchers, the order of the cargo rows, and the
-- descriptions of a CT-e's situation and emission form.
ALTER TABLE tulva_fis.cte
  ADD COLUMN IF NOT EXISTS id_entidade_emit               numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_receb              numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_exped              numeric,
  ADD COLUMN IF NOT EXISTS codigo_cidade_inicio           numeric,
  ADD COLUMN IF NOT EXISTS codigo_cidade_fim              numeric,
  ADD COLUMN IF NOT EXISTS tomador_nome                   varchar(100),
  ADD COLUMN IF NOT EXISTS tomador_cnpj                   varchar(20),
  ADD COLUMN IF NOT EXISTS tomador_ie                     varchar(20),
  ADD COLUMN IF NOT EXISTS tomador_endereco               varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_numero                 varchar(10),
  ADD COLUMN IF NOT EXISTS tomador_bairro                 varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_fone                   varchar(20),
  ADD COLUMN IF NOT EXISTS tomador_cep                    varchar(9),
  ADD COLUMN IF NOT EXISTS tomador_cidade                 varchar(60),
  ADD COLUMN IF NOT EXISTS tomador_uf                     varchar(2),
  ADD COLUMN IF NOT EXISTS tomador_pais                   varchar(60),
  ADD COLUMN IF NOT EXISTS icms_cst                       varchar(3),
  ADD COLUMN IF NOT EXISTS mrodo_lotacao                  numeric(1),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento  varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0);

CREATE TABLE IF NOT EXISTS tulva_fis.situacao_tributaria (
  codigo    varchar(3) PRIMARY KEY,
  descricao varchar(200)
);

-- RESPONSAVEL_SEGURO: 0 sender, 1 expeditor, 2 receiver, 3 recipient, 4 the CT-e's emitter, 5 the taker.
CREATE TABLE IF NOT EXISTS tulva_fis.cte_seguro (
  id_cte_seguro    numeric PRIMARY KEY,
  id_cte           numeric NOT NULL,
  responsavel_seguro numeric(1),
  nome_seguradora  varchar(60),
  numero_apolice   varchar(20),
  numero_averbacao varchar(20)
);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON tulva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric PRIMARY KEY,
  id_cte              numeric NOT NULL,
  cnpj_fornecedor     varchar(14),
  numero_comprovante  varchar(20),
  cnpj_responsavel    varchar(14)
);
CREATE INDEX IF NOT EXISTS cte_vale_pedagio_cte ON tulva_fis.cte_vale_pedagio (id_cte);

-- A cargo row's place among its CT-e's rows (the first row is the lowest).
ALTER TABLE tulva_fis.cte_carga ADD COLUMN IF NOT EXISTS id_cte_carga numeric;

-- TULVA_FIS.PKG_CTE's descriptions of a CT-e's situation letter and emission form: the fiscal
-- documents' own (55_tulva_nfe/), called when a statement runs (PL/pgSQL resolves them then, so
-- this script may come before them).
CREATE SCHEMA IF NOT EXISTS tulva_fis_pkg_cte;

CREATE FUNCTION tulva_fis_pkg_cte.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN tulva_nfe.descricao_situacao(p_situacao);
END
$$;

CREATE FUNCTION tulva_fis_pkg_cte.descricao_forma_emissao(p_forma numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN tulva_nfe.descricao_forma_emissao(p_forma);
END
$$;
