-- The delivery-monitoring service's master data and orders
-- (src/integrations/monitoring_console/CadastrosEntregas.*): each record the service accepted keeps
-- the id it answered; a filled id is never sent again and nothing here clears one.
ALTER TABLE tulva_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS capacidade_kg       numeric(15,3),
  ADD COLUMN IF NOT EXISTS capacidade_m3       numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE tulva_fro.proprietario
  ADD COLUMN IF NOT EXISTS cnpj_cpf  varchar(20),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE tulva_fro.equipamento ADD COLUMN IF NOT EXISTS numero_patrimonio varchar(20);

-- The fleet's vehicles as the master-data steps read them.
CREATE OR REPLACE VIEW tulva_fro.v_equipamento AS
SELECT e.codigo_equipamento, e.codigo_tipo, e.codigo_proprietario, e.numero_placa, e.numero_patrimonio, e.tara_kg,
       e.tipo_rodado, e.ativo_inativo, e.id_integracao_ravex
  FROM tulva_fro.equipamento e;

ALTER TABLE tulva_fin.cliente
  ADD COLUMN IF NOT EXISTS contato         varchar(60),
  ADD COLUMN IF NOT EXISTS id_uf_ravex     varchar(40),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(40);
ALTER TABLE tulva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS id_uf_ravex     varchar(40),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex varchar(40);
ALTER TABLE tulva_ven.produto
  ADD COLUMN IF NOT EXISTS unidade_medida_indea varchar(6),
  ADD COLUMN IF NOT EXISTS preco_venda          numeric(15,4);
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);
ALTER TABLE tulva_ven.item_pedido ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(40);

-- One row per order whose items were all passed to an outside service.
CREATE TABLE IF NOT EXISTS tulva_ven.pedido_integracao (
  id_pedido_integracao numeric PRIMARY KEY,
  sequencial_pedido    numeric NOT NULL,
  situacao_pedido      varchar(1),
  situacao_integracao  varchar(1),
  nome_arquivo         varchar(100)
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON tulva_ven.pedido_integracao (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS tulva_ven.sq_pedido_integracao;

-- TULVA_VEN.PKG_ENTIDADE: an entity's first phone (of the type given; any type for null).
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_entidade;
CREATE OR REPLACE FUNCTION tulva_ven_pkg_entidade.telefone_entidade(p_id_entidade numeric, p_tipo_telefone varchar)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT t.telefone
    FROM tulva_ven.telefone_entidade t
   WHERE t.id_entidade = p_id_entidade
     AND (p_tipo_telefone IS NULL OR t.tipo_telefone = p_tipo_telefone)
   ORDER BY t.id_telefone_entidade
   LIMIT 1
$$;
