// The payment groups of an outgoing NF-e: the card payment, the note's own payment, the
// intermediary.
#include "fiscal_docs/text/PagamentosNFe.h"

#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoNFe.h"
#include "fiscal_docs/text/VigenciasNFe.h"
#include "platform/Error.h"

#include <iterator>

namespace tulva::fiscal_docs::text {

namespace {

// The card brands in the order they are matched.
const struct {
    const char* nome;
    const char* codigo;
} kBandeiras[] = {
    {"VISA", "01"},       {"MASTERCARD", "02"}, {"AMERICAN%EXPRESS", "03"}, {"SOROCRED", "04"},
    {"DINERS%CLUB", "05"}, {"ELO", "06"},        {"HIPERCARD", "07"},        {"AURA", "08"},
    {"CABAL", "09"},      {"ALELO", "10"},      {"BANES CARD", "11"},       {"CALCARD", "12"},
    {"CREDZ", "13"},      {"DISCOVER", "14"},   {"GOODCARD", "15"},         {"GREENCARD", "16"},
    {"HIPER", "17"},      {"JCB", "18"},        {"MAIS", "19"},             {"MAXVAN", "20"},
    {"POLICARD", "21"},   {"REDECOMPRAS", "22"}, {"SODEXO", "23"},          {"VALECARD", "24"},
    {"VEROCHEQUE", "25"}, {"VR", "26"},         {"TICKET", "27"},
};

// The versions of note 2020.006 the payment blocks ask for, looked up once a batch for each
// company and model (joined as vg).
const char* const kVigencias = "WITH " VIGENCIAS(VIGENCIA("2020.006", "1.20", "v120") ", "
                                                VIGENCIA("2020.006", "1.10", "v110") ", "
                                                VIGENCIA("2020.006", "1.00", "v100"));
const char* const kJuncaoVigencias = "\n  " VIGENCIAS_JUNCAO;
// The intermediary's group reads version 1.00 alone.
const char* const kVigencia100 = "WITH " VIGENCIAS(VIGENCIA("2020.006", "1.00", "v100"));

// A technical note's version in force for the note's company and model at the environment letter.
QString vigente(const char* coluna)
{
    return QStringLiteral("(coalesce(vg.%1, DATE '2021-01-01') BETWEEN DATE '2021-01-02' AND current_date)")
        .arg(QLatin1String(coluna));
}

// The note's card payment: its order paid by a collection species of type "CT", with the order's
// card accreditor and latest card transaction.
QString cartaoDaNota(const char* nota)
{
    return QStringLiteral(R"(
  FROM tulva_nfe.nota_fiscal %1
  JOIN tulva_ven.pedido pd ON pd.sequencial_pedido = %1.sequencial_pedido
  JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = pd.id_especie_cobranca AND ec.tipo = 'CT'
  JOIN tulva_fin.credenciadora_cartao cc ON cc.id_credenciadora_cartao = pd.id_credenciadora_cartao
  LEFT JOIN LATERAL (SELECT h.bandeira, h.codigo_autorizacao
                       FROM tulva_ven.historico_transacao_cartao h
                      WHERE h.sequencial_pedido = pd.sequencial_pedido
                      ORDER BY h.data DESC, h.data_evento DESC, h.id_historico_transacao_cartao DESC
                      LIMIT 1) h ON true)")
        .arg(QLatin1String(nota));
}

// Whether the note counts a sales intermediary: an outgoing note marked so whose presence
// indicator (9, or 0 for purposes 2 and 3) admits one.
const char* const kIntermediadorDaNota =
    "(coalesce(nf.tipo_documento, 1) = 1 AND coalesce(nf.utiliza_intermediador, 0) = 1 "
    "AND coalesce(nf.finalidade_emissao, 1) NOT IN (2, 3))";

QString sqlCartao()
{
    return QString::fromUtf8(kVigencias) + QStringLiteral(R"(
SELECT coalesce(nf.forma_pgto_sefaz, '03') AS TPAG_YA02,
       CASE WHEN %1 THEN CASE WHEN coalesce(nf.forma_pgto_sefaz, '03') = '99' THEN nf.desc_meio_pagamento_sefaz
                              ELSE ec.descricao END END AS XPAG_YA02A,
       to_char(coalesce(nf.valor_total, 0), 'FM999999999999990.00') AS VPAG_YA03,
       CASE WHEN nf.tipo_documento = 0 THEN NULL ELSE 1 END AS TPINTEGRA_YA04A,
       CASE WHEN NOT %2 THEN tulva.so_numero(cc.cnpj)
            WHEN nf.tipo_documento = 0 THEN NULL
            WHEN %4 AND %3 THEN nf.cnpj_intermediador
            ELSE tulva.so_numero(cc.cnpj) END AS CNPJ_YA05,
       %5 AS TBAND_YA06,
       h.codigo_autorizacao AS CAUT_YA07,
       '0.00' AS VTROCO_YA09,
       CASE WHEN %4 AND %3 THEN nf.cnpj_intermediador END AS CNPJ_YB02,
       CASE WHEN %4 AND %3 THEN nf.id_perfil_intermediador END AS idCadIntTran_YB03,
       nf.id_nota_fiscal::text || '/cartao' AS chave)")
               .arg(vigente("v120"), vigente("v110"), vigente("v100"),
                    QLatin1String(kIntermediadorDaNota),
                    BandeiraCartaoSql(QStringLiteral("h.bandeira"), ComparacaoBandeira::Igualdade))
        + cartaoDaNota("nf") + QString::fromUtf8(kJuncaoVigencias)
        + QStringLiteral("\n WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))");
}

// The note's own payment when it has no card payment, layout 4.x only: the SEFAZ code (else "99"
// for an entry note, else the collection species' type), the value for a normal note.
QString sqlPagamento()
{
    return QString::fromUtf8(kVigencias) + QStringLiteral(R"(
SELECT t.tpag AS TPAG_YA02,
       CASE WHEN %1 THEN nf.desc_meio_pagamento_sefaz END AS XPAG_YA02A,
       CASE WHEN t.tpag = '90' OR coalesce(nf.finalidade_emissao, 1) <> 1 THEN '0.00'
            ELSE to_char(coalesce(nf.valor_total, 0), 'FM999999999999990.00') END AS VPAG_YA03,
       CASE WHEN nf.tipo_documento = 0 THEN NULL
            WHEN t.tpag IN ('03', '04') OR (%4 AND %3) THEN 1 END AS TPINTEGRA_YA04A,
       CASE WHEN %4 AND %3 AND %2 THEN nf.cnpj_intermediador END AS CNPJ_YA05,
       nf.id_nota_fiscal::text || '/ya' AS chave
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
 CROSS JOIN LATERAL (
       SELECT CASE WHEN coalesce(nf.finalidade_emissao, 1) = 1
                   THEN coalesce(nf.forma_pgto_sefaz,
                                 CASE WHEN nf.tipo_documento = 0 THEN '99'
                                      ELSE CASE nf.tipo_especie_cobranca WHEN 'AV' THEN '01' WHEN 'CH' THEN '02'
                                                WHEN 'CA' THEN '05' WHEN 'CO' THEN '15' ELSE '99' END END)
                   ELSE coalesce(nf.forma_pgto_sefaz, '90') END AS tpag) t
 %5
 WHERE left(coalesce(p.versao_xml, ''), 1) <> '3'
   AND nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))
   AND NOT EXISTS (SELECT 1 )")
               .arg(vigente("v120"), vigente("v110"), vigente("v100"),
                    QLatin1String(kIntermediadorDaNota), QLatin1String(kJuncaoVigencias))
        + cartaoDaNota("n2")
        + QStringLiteral(" WHERE n2.id_nota_fiscal = nf.id_nota_fiscal)");
}

QString sqlIntermediador()
{
    return QString::fromUtf8(kVigencia100) + QStringLiteral(R"(
SELECT nf.cnpj_intermediador AS CNPJ_YB02,
       nf.id_perfil_intermediador AS idCadIntTran_YB03,
       nf.id_nota_fiscal::text || '/yb' AS chave
  FROM tulva_nfe.nota_fiscal nf
  JOIN tulva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  %3
 WHERE left(coalesce(p.versao_xml, ''), 1) <> '3' AND %1 AND %2
   AND nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[])))")
        .arg(QLatin1String(kIntermediadorDaNota), vigente("v100"), QLatin1String(kJuncaoVigencias));
}

} // namespace

QString BandeiraCartaoSql(const QString& expressao, ComparacaoBandeira comparacao)
{
    QString sql = QStringLiteral("CASE");
    for (const auto& b : kBandeiras) {
        QString nome = QString::fromLatin1(b.nome);
        if (comparacao == ComparacaoBandeira::Igualdade)
            sql += QStringLiteral(" WHEN upper(trim(%1)) = '%2'").arg(expressao, nome.replace(u'%', u' '));
        else
            sql += QStringLiteral(" WHEN upper(%1) LIKE '%%2%'").arg(expressao, nome);
        sql += QStringLiteral(" THEN '%1'").arg(QLatin1String(b.codigo));
    }
    return sql + QStringLiteral(" ELSE '99' END");
}

Bloco BlocoPagamentoCartaoNFe() { return {FormaBloco::Parte, sqlCartao(), QStringLiteral("YA")}; }
Bloco BlocoPagamentoNFe() { return {FormaBloco::Parte, sqlPagamento(), QStringLiteral("YA")}; }
Bloco BlocoIntermediadorNFe() { return {FormaBloco::Parte, sqlIntermediador(), QStringLiteral("YB")}; }

bool NotaTecnicaVigente(const QDate& vigencia)
{
    return vigencia.isValid() && vigencia > QDate(2021, 1, 1) && vigencia <= QDate::currentDate();
}

void RetiraIndicadorIntermediador(QStringList& lista)
{
    for (qsizetype i = 1; i < lista.size(); ++i)
        if (LinhaDoCampo(lista[i], QLatin1String("indintermed_b25c"))) {
            lista.removeAt(i);
            return;
        }
}

QString MeioPagamentoForaDeVigencia(const QStringList& lista, const QDate& vigencia, const QString& ambiente)
{
    int codigo = 0;
    for (const QString& linha : lista)
        if (LinhaDoCampo(linha, QLatin1String("tpag_ya02"))) {
            codigo = QStringView(linha).mid(linha.indexOf(u'=') + 1).toInt();
            break;
        }
    if (codigo < 16 || codigo > 19) return {};
    if (vigencia.isValid() && vigencia <= QDate::currentDate()) return {};
    return QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
           + vigencia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para o ambiente de ")
           + (ambiente == QLatin1String("H") ? QStringLiteral("Homologação") : QStringLiteral("Produção"))
           + QStringLiteral(".");
}

void ConcluiPagamentosNFe(platform::Connection& banco, qint64 idNota, QStringList& lista, const QDate& vigencia,
                          const QString& ambiente)
{
    bool cartao = false;
    for (const QString& linha : std::as_const(lista))
        if (LinhaDoCampo(linha, QLatin1String("tband_ya06"))) cartao = true;
    const bool vigente = NotaTecnicaVigente(vigencia);
    if (!cartao && !vigente) RetiraIndicadorIntermediador(lista);
    const QString mensagem = MeioPagamentoForaDeVigencia(lista, vigencia, ambiente);
    if (mensagem.isEmpty()) return;
    try {
        banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :id"),
                      {{QStringLiteral("id"), idNota}});
    } catch (const std::exception& e) {
        throw MeioPagamentoNaoVigente(QStringLiteral("Problemas ao setar a NFe em digitação\r") + QString::fromUtf8(e.what()));
    }
    throw MeioPagamentoNaoVigente(mensagem);
}

} // namespace tulva::fiscal_docs::text
