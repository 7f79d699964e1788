-- The early-slaughter incentive of a cattle settlement: the species that earn it and the
-- settlement's incentive map number (TULVA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE), which
-- the NF-e's contributor observation of the settlement's entry notes carries.
CREATE TABLE tulva_pec.especie_gado (
  codigo_especie     numeric PRIMARY KEY,
  descricao          varchar(60),
  incentivo_precoce  numeric(1) DEFAULT 0
);
ALTER TABLE tulva_pec.acerto
  ADD COLUMN IF NOT EXISTS numero_mapa_incentivo_precoce varchar(20);
CREATE SCHEMA tulva_pec_pkg_acerto;
CREATE FUNCTION tulva_pec_pkg_acerto.numero_mapa_incentivo_precoce(p_empresa numeric, p_acerto numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT numero_mapa_incentivo_precoce FROM tulva_pec.acerto WHERE id_acerto = p_acerto
$$;
