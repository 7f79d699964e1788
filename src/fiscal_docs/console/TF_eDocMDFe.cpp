// The console's MDF-e tab: the manifests handed under key 16, the entry, the page change, the
// selection hand-over and its re-marking; the operations are the MDF-e room's.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace tulva::fiscal_docs::console {

// Each row starts ticked, unlike the CT-e query, where the tick depends on the situation. The
// document total wraps each count in coalesce because one Null would make the whole sum Null: 3
// CT-e, Null, 2 NF-e, Null gives 5. Only manifests with situacao_fechamento 'F' come in, so key 16
// may name more than are shown.
QString TF_eDoc::SqlMDFe()
{
    return QStringLiteral(R"(
    SELECT 1 AS sel, 'MDF' AS especie, m.*,
           substr(tulva_fis_pkg_mdfe.descricao_situacao(m.situacao), 1, 100) AS situacao_mdfe,
           substr(tulva_fis_pkg_mdfe.descricao_forma_emissao(m.forma_emissao), 1, 100) AS modo,
           substr(tulva_fis_pkg_mdfe.descricao_tipo_emitente(m.tipo_emitente), 1, 100) AS tipo_emitente_descricao,
           coalesce(m.total_quantidade_cte, 0) + coalesce(m.total_quantidade_ct, 0) + coalesce(m.total_quantidade_nfe, 0)
             + coalesce(m.total_quantidade_nf, 0) AS total_quantidade_doc,
           '' AS linha_digitavel
      FROM tulva_fis.mdfe m
     WHERE m.id_mdfe IN (SELECT numero FROM tulva.clausula_in WHERE chave = 16)
       AND m.situacao_fechamento = 'F'
     ORDER BY m.numero_mdfe)");
}

// DS_MDFe must already exist when this runs, as the grid is bound to it here. SEL and ID_MDFE are
// the two columns selecionarMDFe depends on.
void TF_eDoc::montaAbaMDFe(platform::Area& aba)
{
    using platform::grow;
    DBTVMDFe = aba.grid("cxGridDBTVMDFe", DS_MDFe, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"ESPECIE", "Esp", 40, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_MDFE", "Número", 70, {}, true},
        {"SITUACAO_MDFE", "Situação", 95, {}, true},
        {"MODO", "Modo", 85, {}, true},
        {"TIPO_EMITENTE_DESCRICAO", "Emitente", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"UF_CARREGAMENTO_INICIAL", "UF Ini", 45, {}, true},
        {"UF_DESCARREGAMENTO_FINAL", "UF Fim", 45, {}, true},
        {"TOTAL_QUANTIDADE_DOC", "Documentos", 75, {}, true},
        {"TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", 90, {}, true},
        {"SEQUENCIAL_ROMANEIO", "Romaneio", 70, {}, true},
        {"CHAVE_ACESSO", "Chave de Acesso", 290, {}, true},
        {"NUMERO_PROTOCOLO", "Protocolo", 110, {}, true},
        {"ID_MDFE", "ID", 0, {}, true, false},
    }, grow(), platform::GridMode::Editable);
}

// The buttons of the MDF-e tab: "Encerra", "Preview" and "Exporta XML" shown; the ones with no
// meaning for manifests hidden ("Documentos" among them; "Inserir Condutor" is never offered);
// the print label "DAMDFE".
static void BotoesMDFe(TF_eDoc& j)
{
    // The buttons belong to the form and are shared by its tabs, so both the shown and the hidden
    // ones are set explicitly; one left out would keep the state of the tab visited before.
    for (QPushButton* b : {j.btnEncerra, j.btnPreview, j.btnExporta}) b->setVisible(true);
    for (QPushButton* b : {j.btnComprovantes, j.btnInutiliza, j.btnDocumentos, j.btnTermoCompromisso, j.btnObservacaoRomaneio,
                           j.btnObservacaoOrdemCompra})
        b->setVisible(false);
    j.lblImprime->setText(QStringLiteral("DAMDFE"));
}

// The client for the first manifest's emitter, the reasons and the two MDF-e modes.
static void ClienteMDFe(TF_eDoc& j, platform::Query& q, const QString& motivos)
{
    // Reads the current row, so the caller must have checked that the query has rows and must not
    // have moved off the first one.
    j.cliente().setarParametrosEDoc(q.field(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                    q.field(QStringLiteral("EMITENTE_CNPJ")).asString());
    j.ComboBoxMotivoContingencia->clear();
    j.ComboBoxMotivoContingencia->addItems(MotivosContingencia(motivos));
    // No reason is preselected, so the user has to pick one deliberately.
    j.ComboBoxMotivoContingencia->setCurrentIndex(-1);
    // Refilling the combo would emit index changes as if the user had picked a mode. The blocker
    // silences them until the function returns.
    const QSignalBlocker bloqueio(j.comboModo);
    j.comboModo->clear();
    j.comboModo->addItems(ItensModo(FamiliaModo::MDFe, {}));
    j.comboModo->setCurrentIndex(0);
    // Kept equal to the combo's index, since alterarModo treats this field as the last mode the
    // server accepted.
    j.itemModoServidor = 0;
}

// Entry for manifests, to be called once key 16 is filled. Rows come first, because the company,
// the parameters and the client are all derived from the first one; the certificate check follows,
// as it needs both parameters and client. Without rows it returns after the warning and the dialog
// is not run.
void TF_eDoc::gerenciarMDFe()
{
    mostraSoAba(TabSheetMDFe);
    pnlSelecao->show();
    b_ExportarPlanilha->hide();
    BotoesMDFe(*this);
    abrindo_ = true;
    Q_MDFe->close();
    Q_MDFe->open();
    abrindo_ = false;
    if (Q_MDFe->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
        return;
    }
    const double empresa = Q_MDFe->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    abreParametros(empresa);
    // ClienteMDFe configures the client but does not record the company. btnInutilizaClick prefers
    // this value when it is above 0, so without it the dialog there could be offered for another
    // company.
    empresaConfigurada_ = empresa;
    // A company may have no parameter row; the reasons are then built from an empty string instead
    // of reading a field without a row.
    const bool temParametros = Q_Parametros->active() && !Q_Parametros->isEmpty();
    ClienteMDFe(*this, *Q_MDFe, temParametros ? Q_Parametros->field(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString() : QString());
    GroupBoxEdoc->show();
    pnlImpressao->hide();
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    platform::Dialogs::exec(*this);
}

// The page-change counterpart of gerenciarMDFe, reached through configurarAbaAtiva while the
// dialog is already running. It therefore neither warns about an empty list nor runs the dialog,
// and it ends by refreshing the server status.
void TF_eDoc::configurarAbaMDFe()
{
    abrindo_ = true;
    Q_MDFe->close();
    Q_MDFe->open();
    abrindo_ = false;
    // Done before the empty test, so the tab gets its own buttons and print label even without
    // manifests.
    BotoesMDFe(*this);
    if (Q_MDFe->isEmpty()) return;
    const double empresa = Q_MDFe->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    abreParametros(empresa);
    empresaConfigurada_ = empresa;
    const bool temParametros = Q_Parametros->active() && !Q_Parametros->isEmpty();
    ClienteMDFe(*this, *Q_MDFe, temParametros ? Q_Parametros->field(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString() : QString());
    if (!atualizaStatusMDFe) return;
    // A failed status query only leaves a red line in the log, so the user can still switch to the
    // tab. Abort is caught first and passed on, as it signals a deliberate stop and not an error
    // to report.
    try {
        atualizaStatusMDFe();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), kVermelho);
    }
}

// Hands the ticked manifests over in key 1, from which the following operation reads them. Q_MDFe
// has to be open. The key is cleared first, so with no tick it ends up empty and does not repeat
// the previous selection.
void TF_eDoc::selecionarMDFe()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    frame::LimpaClausulaIn(banco, 1);
    QVariantList ids;
    const platform::Field& sel = Q_MDFe->field(QStringLiteral("SEL"));
    const platform::Field& id = Q_MDFe->field(QStringLiteral("ID_MDFE"));
    for (int linha = 0; linha < Q_MDFe->recordCount(); ++linha) {
        const QVariant marca = Q_MDFe->valueAt(linha, sel);
        if (!marca.isNull() && marca.toInt() == 1) ids << Q_MDFe->valueAt(linha, id);
    }
    if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, ids);
}

void TF_eDoc::restaurarSelecaoMDFe()
{
    try {
        auto& banco = frame::DataModule_Library->Data_Base.connection();
        // The ids are copied into r before the reload, so the loop below works from a fixed list
        // while the query moves.
        const platform::Result r = banco.exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 1"));
        abrindo_ = true;
        Q_MDFe->close();
        Q_MDFe->open();
        abrindo_ = false;
        platform::Query& q = *Q_MDFe;
        if (q.isEmpty()) return;
        for (int i = 0; i < r.rowCount(); ++i) {
            // An id the reload no longer returns, for instance because it left key 16, is skipped
            // without an error.
            if (!q.locate(QStringLiteral("ID_MDFE"), r.value(i, 0).toDouble())) continue;
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(1);
            q.post();
        }
        // locate leaves the cursor on the last manifest found. Going back to the first matters
        // because the company and emitter are read from the current row.
        q.first();
    } catch (const std::exception& e) {
        // The failure may have come between raising and lowering abrindo_, so it is lowered here
        // too; otherwise the form would go on behaving as if it were loading.
        abrindo_ = false;
        exibirLog(QString::fromUtf8(e.what()));
    }
}

} // namespace tulva::fiscal_docs::console
