-- The cold store's chambers and the warehouse addresses inside them. A chamber with
-- NAO_DISPONIVEL_VENDA 1 holds stock that is not offered for sale.
CREATE TABLE tulva_mat.camara (
  id_camara            numeric PRIMARY KEY,
  codigo_camara        numeric,
  descricao            varchar(60),
  nao_disponivel_venda numeric(1) DEFAULT 0
);

CREATE TABLE tulva_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric PRIMARY KEY,
  codigo_almoxarifado      numeric,
  id_camara                numeric,
  descricao                varchar(60)
);
