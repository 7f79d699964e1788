-- What the entry-note prints read: the note's rural property, the two property lists (the
-- cooperative's and the cattle purchase's), the store rooms, the checked quantity of an item, the
-- purchase orders a note delivered with their approval levels and buyers, the average cost and
-- the server's users.
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;

ALTER TABLE tulva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado  numeric,
  ADD COLUMN IF NOT EXISTS quantidade_conferida numeric(15,4);

ALTER TABLE tulva_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS id_entidade          numeric;
CREATE INDEX IF NOT EXISTS propriedade_rural_coop_id ON tulva_coop.propriedade_rural (id_propriedade_rural);

ALTER TABLE tulva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS descricao            varchar(100);
CREATE INDEX IF NOT EXISTS propriedade_rural_pec_id ON tulva_pec.propriedade_rural (id_propriedade_rural);

CREATE TABLE IF NOT EXISTS tulva_mat.almoxarifado (
  codigo_almoxarifado numeric PRIMARY KEY,
  descricao           varchar(60)
);

-- A purchase order's approval: the level it went through and whether that level is a special
-- one ("E") or a normal one ("N").
CREATE TABLE IF NOT EXISTS tulva_mat.ordem_compra (
  ano_ordem_compra    numeric NOT NULL,
  numero_ordem_compra numeric NOT NULL,
  sequencial_alcada   numeric,
  tipo_alcada         varchar(1),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra)
);

-- The purchase orders an entry note delivered.
CREATE TABLE IF NOT EXISTS tulva_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric NOT NULL,
  ano_ordem_compra        numeric NOT NULL,
  numero_ordem_compra     numeric NOT NULL,
  PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
);

-- The items of a purchase order and the user who bought each.
CREATE TABLE IF NOT EXISTS tulva_mat.item_compra (
  ano_ordem_compra     numeric NOT NULL,
  numero_ordem_compra  numeric NOT NULL,
  sequencial_item      numeric NOT NULL,
  codigo_material      numeric,
  usuario              varchar(30),
  PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, sequencial_item)
);

-- The users of each approval level, normal and special (USUARIO in upper case).
CREATE TABLE IF NOT EXISTS tulva_mat.usuario_alcada (
  sequencial_alcada numeric NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_alcada, usuario)
);
CREATE TABLE IF NOT EXISTS tulva_mat.usuario_alcada_especial (
  sequencial_alcada numeric NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_alcada, usuario)
);

-- The approval kind and level of an order; Null for an order that is not recorded.
CREATE OR REPLACE FUNCTION tulva_mat.tipo_alcada(p_ano numeric, p_numero numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT o.tipo_alcada FROM tulva_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano AND o.numero_ordem_compra = p_numero
$$;
CREATE OR REPLACE FUNCTION tulva_mat.sequencial_alcada(p_ano numeric, p_numero numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT o.sequencial_alcada FROM tulva_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano AND o.numero_ordem_compra = p_numero
$$;

-- Stand-in of the stock's average cost of a material for a company on a date: the value of its
-- entry items up to that date over their quantity; 0 when none came in.
CREATE OR REPLACE FUNCTION tulva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(round(sum(i.valor_total) / nullif(sum(i.quantidade_und), 0), 4), 0)
    FROM tulva_mat.item_entrada i
    JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_material
     AND n.codigo_empresa = p_empresa
     AND n.data_entrada <= p_data
$$;

-- Oracle's ALL_USERS: the server's logins, named in upper case as the product keeps user names.
CREATE OR REPLACE VIEW tulva.all_users AS
SELECT upper(r.rolname)::varchar(128) AS username, r.oid::bigint AS user_id
  FROM pg_catalog.pg_roles r
 WHERE r.rolcanlogin;
