#pragma once

// The item's ST, IPI, PIS and COFINS values as the outside emitter's item records write them, for
// the item queries of items aliased i (the kinds of entry notes that return or buy cattle). A piece
// of SQL text joined into those queries where it stands.
#define TULVA_TRIBUTOS_ITEM_TEXTO \
    "           coalesce(left(i.modalidade_icms_st, 1), ' ') AS modbcst, ' ' AS predbcst,\n" \
    "           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.base_calculo_icms_st, 0), 2) END\n" \
    "             AS vbcst,\n" \
    "           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.aliquota_icms_st, 0), 2) END\n" \
    "             AS picmsst,\n" \
    "           CASE WHEN i.modalidade_icms_st IS NULL THEN ' ' ELSE tulva_nfe.numero_texto(coalesce(i.valor_icms_st, 0), 2) END\n" \
    "             AS vicmsst,\n" \
    "           tulva_nfe.numero_texto(i.valor_ipi_nfe, 2) AS vipi,\n" \
    "           tulva_nfe.numero_texto(i.base_calculo_ipi, 2) AS vbcipi,\n" \
    "           tulva_nfe.numero_texto(i.aliquota_ipi_nfe, 2) AS pipi,\n" \
    "           tulva_nfe.numero_texto(i.base_calculo_pis, 2) AS vbc_pis,\n" \
    "           tulva_nfe.numero_texto(i.aliquota_percentual_pis, 2) AS ppis,\n" \
    "           tulva_nfe.numero_texto(i.valor_pis_nfe, 2) AS vpis,\n" \
    "           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod,\n" \
    "           tulva_nfe.numero_texto(i.valor_pis_nfe, 4) AS valiqprod,\n" \
    "           tulva_nfe.numero_texto(i.base_calculo_cofins, 2) AS vbc_cofins,\n" \
    "           tulva_nfe.numero_texto(i.aliquota_percentual_cofins, 2) AS pcofins,\n" \
    "           tulva_nfe.numero_texto(i.valor_cofins_nfe, 2) AS vcofins,\n" \
    "           tulva_nfe.numero_texto(i.quantidade, 4) AS qbcprod_cofins,\n" \
    "           tulva_nfe.numero_texto(i.valor_cofins_nfe, 4) AS valiqprod_cofins,\n"
