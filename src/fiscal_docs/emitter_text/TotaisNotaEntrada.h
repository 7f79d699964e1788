#pragma once

// The totals of an entry note as the outside emitter's header records write them (ICMS, ST, the
// products, freight, discount, IPI, PIS, COFINS, other costs and the note's total), for the entry
// kinds' header queries of notes aliased n with their entry tax sums ts and parameters p. A piece of
// SQL text joined into those queries where it stands.
#define TULVA_TOTAIS_NOTA_ENTRADA \
    "           tulva_nfe.numero_texto(coalesce(tulva_mat.f_base_icms(n.sequencial_nota_entrada), 0), 2) AS vbc_icms,\n" \
    "           tulva_nfe.numero_texto(coalesce(tulva_mat.f_valor_icms(n.sequencial_nota_entrada), 0), 2) AS vicms,\n" \
    "           tulva_nfe.numero_texto(coalesce(tulva_fis.base_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2)\n" \
    "             AS vbcst_icms,\n" \
    "           tulva_nfe.numero_texto(coalesce(tulva_fis.valor_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2) AS vst,\n" \
    "           tulva_nfe.numero_texto(n.total_produtos, 2) AS vprod,\n" \
    "           CASE WHEN p.exibe_valor_frete_nfe = 0 THEN ' ' ELSE tulva_nfe.numero_texto(n.frete, 2) END AS vfrete,\n" \
    "           ' ' AS vseg, tulva_nfe.numero_texto(n.descontos, 2) AS vdesc, ' ' AS vii,\n" \
    "           tulva_nfe.numero_texto(coalesce(ts.ipi, 0), 2) AS vipi,\n" \
    "           tulva_nfe.numero_texto(coalesce(ts.pis, 0), 2) AS vpis,\n" \
    "           tulva_nfe.numero_texto(coalesce(ts.cofins, 0), 2) AS vcofins,\n" \
    "           tulva_nfe.numero_texto(n.despesas_acessorias, 2) AS voutro,\n" \
    "           tulva_nfe.numero_texto(n.valor_total, 2) AS vnf,\n"
