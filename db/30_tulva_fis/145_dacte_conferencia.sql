-- What the conference DACTE reads of a CT-e beyond its printing columns: its kinds, taker, payment,
-- CFOP and total, the sender's and recipient's entities, the authorisation; its drivers (a CT-e
-- without one is not listed), transported documents, vehicles, service components and cargo.
ALTER TABLE tulva_fis.cte
  ADD COLUMN IF NOT EXISTS tipo_cte                  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_servico              numeric(1),
  ADD COLUMN IF NOT EXISTS tomador_papel             numeric(1),
  ADD COLUMN IF NOT EXISTS forma_pagamento           numeric(1),
  ADD COLUMN IF NOT EXISTS cfop                      numeric(4),
  ADD COLUMN IF NOT EXISTS valor_prest_servico_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_entidade_rem           numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_dest          numeric,
  ADD COLUMN IF NOT EXISTS numero_protocolo          varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao          timestamp(0);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_motorista (
  id_cte numeric NOT NULL,
  nome   varchar(60),
  cpf    varchar(11)
);
CREATE INDEX IF NOT EXISTS cte_motorista_cte ON tulva_fis.cte_motorista (id_cte);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_documento (
  id_cte_documento numeric PRIMARY KEY,
  id_cte           numeric NOT NULL,
  nfe_chave_acesso varchar(44),
  serie            varchar(3),
  numero           varchar(20),
  retirada_cnpj    varchar(14)
);
CREATE INDEX IF NOT EXISTS cte_documento_cte ON tulva_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_veiculo (
  id_cte             numeric NOT NULL,
  placa              varchar(8),
  uf                 varchar(2),
  tipo_rodado        varchar(2),
  rntrc_proprietario varchar(14)
);

-- The service components (the component's name and value) and the cargo (unit "01" kilograms,
-- "02" and others as counted).
CREATE TABLE IF NOT EXISTS tulva_fis.cte_componente (
  id_cte numeric NOT NULL,
  nome   varchar(60),
  valor  numeric(15,2)
);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_carga (
  id_cte      numeric NOT NULL,
  unidade     varchar(2),
  tipo_medida varchar(20),
  quantidade  numeric(15,4)
);
