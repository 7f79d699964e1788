-- A payable's cost split: the species that require it and the users' rights over it.
-- OBRIGATORIO_RATEIO_CUSTO_PAGAR 1: a title of the species must be split to the cent of its value.
ALTER TABLE tulva_fin.especie_titulo ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;
-- PERMITE_EXCLUIR_DISTRIB_FIN 1: the user may add, change and delete cost rows.
ALTER TABLE tulva_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;
