// The CT-e import pass of the console: the CT-e the platform issued for the load's orders booked
// as the company's entry notes, unattended, through the entry notes' Multi CT-e road (its checks,
// its reading of the document and its save through the supplier-document import's seam).
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "entry_notes/base/MultiCteNotaEntrada.h"
#include "entry_notes/tax_rules/RegraImpostoEntrada.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace tulva::integrations::tms_console {

namespace {

const QColor kVerde(0, 0x80, 0);
const QColor kVermelho(0xFF, 0, 0);
// The pass imports the load's CT-e rows, whose error column is the items' one.
const QString kTipoItem = QStringLiteral("MultiCTe");

QString texto(const QVariantMap& m, const char* coluna) { return m.value(QString::fromLatin1(coluna)).toString(); }

QString mensagemDe(const std::exception& e) { return QString::fromUtf8(e.what()); }

// The company's Multi CT-e settings: its own TULVA_VEN.PARAMETROS row with the ledger account
// and the cost object it names, each setting 0 when not set.
const char* const Q_ParametroMultiCte = R"(
    SELECT coalesce(p.multicte_categoria, 0) AS multicte_categoria,
           coalesce(p.multicte_comp_categoria, 0) AS multicte_comp_categoria,
           coalesce(p.multicte_conta_contabil, 0) AS multicte_conta_contabil,
           coalesce(p.multicte_objeto_custo, 0) AS multicte_objeto_custo,
           c.descricao AS descr_conta_contabil_mc, o.descricao AS descr_objeto_custo_mc,
           coalesce(c.possui_centro_custo, 0) AS possui_centro_custo, c.conta
      FROM tulva_ven.parametros p
      LEFT JOIN tulva_fis.conta_contabil c ON c.codigo_conta_contabil = p.multicte_conta_contabil
      LEFT JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = p.multicte_objeto_custo
     WHERE p.codigo_empresa = :codigo_empresa)";

// The documents of the authorised CT-e of the load's current integration and whether the
// register of received documents already knows each key, read once for the pass.
const char* const Q_CTesCarga = R"(
    SELECT im.id_item_multicte, im.cte_xml,
           EXISTS (SELECT 1 FROM tulva_fis.mde_consultaretorno m WHERE m.chave = im.cte_chave_acesso) AS conhecida
      FROM tulva_ven.item_multicte im
     WHERE im.sequencial_romaneio = :sequencial_romaneio AND im.cte_situacao = 'A'
       AND NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio_multicte c
                        WHERE c.sequencial_romaneio = im.sequencial_romaneio AND c.situacao_cancelamento = 'C'
                          AND c.protocolo_integracao::varchar = im.protocolo_integracao_carga))";

// The register row of a CT-e the pass imports.
const char* const Q_InsereConsultaRetorno = R"(
    INSERT INTO tulva_fis.mde_consultaretorno
           (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe, valor_total,
            cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
            arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao)
    VALUES (nextval('tulva_fis.sq_mde_consultaretorno'), :chave, :codigo_empresa, date_trunc('day', :dhemi::timestamp),
            'CTE', :serie, :nnf, :situacao_nfe, :valor_total, :cnpj_emitente, :nome_emitente, 'S', 'S', 'S', 'N', 'N',
            'Inserção Multi Cte', localtimestamp(0)))";

entry_notes::ParametrosMultiCte LeParametros(platform::Connection& banco, double empresa)
{
    const auto linhas = LinhasMultiCTe(banco, Q_ParametroMultiCte, {{QStringLiteral("codigo_empresa"), empresa}});
    entry_notes::ParametrosMultiCte p;
    if (linhas.isEmpty()) return p;
    const QVariantMap& l = linhas.first();
    p.categoria = l.value(QStringLiteral("MULTICTE_CATEGORIA")).toInt();
    p.categoriaComplementar = l.value(QStringLiteral("MULTICTE_COMP_CATEGORIA")).toInt();
    p.contaContabil = l.value(QStringLiteral("MULTICTE_CONTA_CONTABIL")).toDouble();
    p.objetoCusto = l.value(QStringLiteral("MULTICTE_OBJETO_CUSTO")).toDouble();
    p.descricaoConta = texto(l, "DESCR_CONTA_CONTABIL_MC");
    p.descricaoObjetoCusto = texto(l, "DESCR_OBJETO_CUSTO_MC");
    p.possuiCentroCusto = l.value(QStringLiteral("POSSUI_CENTRO_CUSTO")).toInt();
    p.conta = l.value(QStringLiteral("CONTA")).toDouble();
    return p;
}

} // namespace

void EnvioMultiCTe::ImportaCTesDaCarga()
{
    Localiza();
    ImportaCTesPendentes();
    Localiza();
}

void EnvioMultiCTe::ImportaCTesPendentes()
{
    if (cabecalho_.isEmpty()) return;
    const double empresa = cabecalho_.value(QStringLiteral("CODIGO_EMPRESA")).toDouble();
    QHash<qint64, QString> documentos;
    QSet<qint64> conhecidas;
    {
        const auto linhas = LinhasMultiCTe(banco_, Q_CTesCarga, {{QStringLiteral("sequencial_romaneio"), sequencialRomaneio_}});
        for (const QVariantMap& l : linhas) {
            const qint64 id = l.value(QStringLiteral("ID_ITEM_MULTICTE")).toLongLong();
            documentos.insert(id, texto(l, "CTE_XML"));
            if (l.value(QStringLiteral("CONHECIDA")).toBool()) conhecidas.insert(id);
        }
    }
    // The keys this pass registered: two orders carried by one CT-e import it once.
    QSet<QString> registradas;
    // The company's configuration, read at the first CT-e to import.
    std::optional<entry_notes::SituacaoMultiCte> configuracao;

    for (const QVariantMap& nota : notas_) {
        const QString situacao = texto(nota, "SITUACAO");
        if ((situacao != u"A" && situacao != u"T") || texto(nota, "CTE_SITUACAO") != u"A") continue;
        const qint64 id = nota.value(QStringLiteral("ID_ITEM_MULTICTE")).toLongLong();
        const QString chave = texto(nota, "CTE_CHAVE_ACESSO").trimmed();
        if (conhecidas.contains(id) || registradas.contains(chave)) continue; // known to the register: silently skipped
        const QString protocolo = texto(nota, "PROTOCOLO_INTEGRACAO");

        if (!configuracao) {
            entry_notes::SituacaoMultiCte s;
            s.impostoAutomaticoAtivo = entry_notes::tax_rules::ImpostoEntradaAutomaticoAtivo(banco_);
            s.inicioImpostoAutomatico = entry_notes::tax_rules::InicioImpostoEntradaAutomatico(banco_).toDate();
            s.parametros = LeParametros(banco_, empresa);
            configuracao = s;
        }
        entry_notes::SituacaoMultiCte situacaoCte = *configuracao;
        situacaoCte.emissao = nota.value(QStringLiteral("CTE_DATA_EMISSAO")).toDate();

        // The company's configuration is checked before the CT-e is registered: a gap there
        // leaves the CT-e for the pass that runs once it is configured. The refusal stops the pass.
        {
            entry_notes::SituacaoMultiCte semData = situacaoCte;
            semData.emissao = semData.inicioImpostoAutomatico.isValid() ? semData.inicioImpostoAutomatico : situacaoCte.emissao;
            const QString recusa = entry_notes::RecusaMultiCte(semData);
            if (!recusa.isEmpty()) {
                entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, recusa);
                linha(recusa, kVermelho);
                return;
            }
        }

        try {
            platform::Transaction registro(banco_);
            banco_.execute(QString::fromUtf8(Q_InsereConsultaRetorno),
                           {{QStringLiteral("chave"), chave},
                            {QStringLiteral("codigo_empresa"), empresa},
                            {QStringLiteral("dhemi"), nota.value(QStringLiteral("CTE_DATA_EMISSAO"))},
                            {QStringLiteral("serie"), nota.value(QStringLiteral("CTE_SERIE"))},
                            {QStringLiteral("nnf"), nota.value(QStringLiteral("CTE_NUMERO"))},
                            {QStringLiteral("situacao_nfe"), nota.value(QStringLiteral("CTE_SITUACAO"))},
                            {QStringLiteral("valor_total"), nota.value(QStringLiteral("VALOR_TOTAL"))},
                            {QStringLiteral("cnpj_emitente"), remetente_.value(QStringLiteral("CNPJ_CPF"))},
                            {QStringLiteral("nome_emitente"), remetente_.value(QStringLiteral("RAZAO_SOCIAL"))}});
            registro.commit();
            registradas.insert(chave);
            try {
                linha(QStringLiteral("Iniciando importação da Nota Fiscal de Entrada."));
                linha(QStringLiteral(" "));
                entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, {});
                // The emission day against the start of automatic taxes, once the CT-e is registered.
                const QString recusa = entry_notes::RecusaMultiCte(situacaoCte);
                if (!recusa.isEmpty()) {
                    entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, recusa);
                    linha(recusa, kVermelho);
                    return;
                }
                entry_notes::LinhaMultiCte cte;
                cte.tipo = kTipoItem;
                cte.protocolo = protocolo;
                cte.chave = chave;
                cte.xml = documentos.value(id);
                cte.qualquerVersao = true; // emission from the document, entry on the server's day
                // Through the entry notes' slot: the entry-note list the import forms refer to,
                // prepared as its show does but never shown, then the unattended save.
                if (entry_notes::ImportaCTeMultiCte(banco_, empresa, cte, entry_notes::CategoriaMultiCte(situacaoCte),
                                                    situacaoCte.parametros, donoImportacao)) {
                    linha(QStringLiteral("Nota Fiscal de Entrada importada com sucesso."), kVerde);
                } else {
                    linha(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), kVermelho);
                }
                linha(QStringLiteral(" "));
            } catch (const platform::Abort& e) {
                entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, mensagemDe(e));
                linha(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), kVermelho);
                linha(QStringLiteral(" "));
            } catch (const std::exception& e) {
                entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, mensagemDe(e));
                linha(QStringLiteral("Houveram inconsistências na importação da Nota Fiscal de Entrada."), kVermelho);
                linha(QStringLiteral(" "));
            }
        } catch (const platform::Abort& e) {
            entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, mensagemDe(e));
        } catch (const std::exception& e) {
            entry_notes::GravaLogErroMultiCTE(banco_, kTipoItem, protocolo, mensagemDe(e));
        }
    }
}

} // namespace tulva::integrations::tms_console
