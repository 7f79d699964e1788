// TF_eDoc's CT-e tab: the CT-e handed under selection key 15, its grid and the entry gerenciarCTe.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::fiscal_docs::console {

using platform::Arrange;

namespace {

// Shown by gerenciarCTe when Q_Cte brings no row. That covers an empty key 15 and also a key 15
// whose CT-e all have fechado other than 1, since the query filters them out.
const QString kSemCTe = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Q_Cte: the closed CT-e of key 15 by number; SEL ticks those still to send or resolve (not of a
// manual category); the insurance is the first registration of the emitter's own policy
// (responsible party 4).
const char* const kSqlCte = R"(
    SELECT CASE WHEN c.situacao IN ('P', 'D') AND coalesce(k.documento_manual, 0) = 0 THEN 1 ELSE 0 END AS sel,
           c.*, regexp_replace(em.cpf_cnpj, '\D', '', 'g') AS cnpj, em.nome AS nome_emitente,
           substr(tulva_fis_pkg_cte.descricao_situacao(c.situacao), 1, 100) AS situacao_nota,
           substr(tulva_fis_pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) AS modo,
           CASE c.tipo_cte WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento de Valores' WHEN 2 THEN 'Anulação de Valores'
                           WHEN 3 THEN 'Substitutivo' END AS descricao_tipo_cte,
           c.numero_protocolo || ' - ' || to_char(c.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') AS protocolo,
           c.numero_protocolo_cancelamento || ' - ' || to_char(c.data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')
             AS protocolo_cancelamento,
           coalesce(k.documento_manual, 0) AS documento_manual, de.nome AS nome_dest,
           s.numero_averbacao,
           CASE s.situacao_averbacao WHEN 'A' THEN 'Aut' WHEN 'P' THEN 'Proc' WHEN 'C' THEN 'Canc' END AS situacao_averbacao
      FROM tulva_fis.cte c
      LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
      LEFT JOIN tulva_ven.entidade em ON em.id_entidade = c.id_entidade_emit
      LEFT JOIN tulva_ven.entidade de ON de.id_entidade = c.id_entidade_dest
      LEFT JOIN LATERAL (SELECT x.numero_averbacao, x.situacao_averbacao FROM tulva_fis.cte_seguro x
                          WHERE x.id_cte = c.id_cte AND x.responsavel_seguro = 4
                          ORDER BY x.id_cte_seguro LIMIT 1) s ON true
     WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 15)
       AND c.fechado = 1
     ORDER BY c.numero_documento)";

// Q_CTeSelecionado: the CT-e of key 1; id_entidade_email is the party of the taker's role (sender
// 0, dispatcher 1, receiver 2, recipient 3, the taker itself 4); the outgoing note is the one of
// the CT-e's first trip order; the freight letter is the CT-e's first, printed when it has an
// emission row.
const char* const kSqlCTeSelecionado = R"(
    SELECT c.id_cte, c.serie, c.especie, c.numero_documento, c.situacao, c.chave_acesso,
           substr(tulva_fis_pkg_cte.descricao_situacao(c.situacao), 1, 100) AS situacao_nota,
           substr(tulva_fis_pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) AS modo,
           c.id_entidade_dest, de.nome AS nome_dest, c.id_entidade_toma, tm.nome AS nome_toma,
           c.id_entidade_receb, rc.nome AS nome_receb, c.id_entidade_exped, ex.nome AS nome_exped,
           c.id_entidade_rem, re.nome AS nome_rem, c.forma_emissao, c.tomador_papel,
           em.nome AS nome_emitente, em.cidade || ' - ' || em.uf AS cidade_emitente,
           CASE c.tomador_papel WHEN 0 THEN c.id_entidade_rem WHEN 1 THEN c.id_entidade_exped
                                WHEN 2 THEN c.id_entidade_receb WHEN 3 THEN c.id_entidade_dest
                                WHEN 4 THEN c.id_entidade_toma END AS id_entidade_email,
           ns.id_nota_fiscal, c.id_entidade_emit, cf.sequencial_carta_frete, coalesce(cf.impressa, 0) AS impressa,
           coalesce(k.documento_manual, 0) AS documento_manual,
           coalesce(k.documento_emitido_fora_sistema, 0) AS documento_emitido_fora_sistema
      FROM tulva_fis.cte c
      LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
      LEFT JOIN tulva_ven.entidade em ON em.id_entidade = c.id_entidade_emit
      LEFT JOIN tulva_ven.entidade de ON de.id_entidade = c.id_entidade_dest
      LEFT JOIN tulva_ven.entidade tm ON tm.id_entidade = c.id_entidade_toma
      LEFT JOIN tulva_ven.entidade rc ON rc.id_entidade = c.id_entidade_receb
      LEFT JOIN tulva_ven.entidade ex ON ex.id_entidade = c.id_entidade_exped
      LEFT JOIN tulva_ven.entidade re ON re.id_entidade = c.id_entidade_rem
      LEFT JOIN LATERAL (SELECT n.id_nota_fiscal FROM tulva_fis.cte_viagem_pedido vp
                           JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = vp.sequencial_nota_saida
                          WHERE vp.id_cte = c.id_cte ORDER BY vp.id_viagem_pedido LIMIT 1) ns ON true
      LEFT JOIN LATERAL (SELECT l.sequencial_carta_frete,
                                CASE WHEN EXISTS (SELECT 1 FROM tulva_fis.cte_carta_frete_emissao e
                                                   WHERE e.id_cte_carta_frete = l.sequencial_carta_frete)
                                     THEN 1 ELSE 0 END AS impressa
                           FROM tulva_fis.cte_carta_frete l
                          WHERE l.id_cte = c.id_cte ORDER BY l.sequencial_carta_frete LIMIT 1) cf ON true
     WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
     ORDER BY c.id_cte)";

} // namespace

// Only defines the queries, the grid and the footer; no row is read here. Q_Cte depends on key 15
// and Q_CTeSelecionado on key 1 of clausula_in, so each is opened later, once its key is filled:
// the first by gerenciarCTe, the second by selecionarCTe.
void TF_eDoc::montaAbaCTe(platform::FormBuilder& ui, platform::Area& aba)
{
    // The SQL holds accented literals such as 'Anulação de Valores', so it has to be read as
    // UTF-8; a Latin-1 conversion would garble the text shown in the grid.
    Q_Cte = ui.query("Q_Cte", QString::fromUtf8(kSqlCte));
    Q_CTeSelecionado = ui.query("Q_CTeSelecionado", QString::fromUtf8(kSqlCTeSelecionado));
    // The marks live in the rows read; nothing is written back.
    Q_Cte->setCachedUpdates(true);
    DS_Cte = ui.source("DS_Cte", Q_Cte);
    // The grid is editable for the sake of the SEL tick. selecionarCTe later reads the ticks from
    // the rows of Q_Cte, not from the grid, so a renamed SEL or ID_CTE has to change there and in
    // the SQL as well.
    cxGridDBTCTeAvulso = aba.grid("cxGridDBTCTeAvulso", DS_Cte, {
        {.fieldName = "SEL", .title = " ", .width = 24, .check = true},
        {"MODELO", "Mod", 35, {}, true},
        {"ESPECIE", "Esp", 40, {}, true},
        {"SERIE", "Série", 40, {}, true},
        {"NUMERO_DOCUMENTO", "Documento", 75, {}, true},
        {"SITUACAO_NOTA", "Situação", 95, {}, true},
        {"MODO", "Modo", 60, {}, true},
        {"DESCRICAO_TIPO_CTE", "Tipo Cte", 110, {}, true},
        {"NUMERO_AVERBACAO", "Averbação", 90, {}, true},
        {"SITUACAO_AVERBACAO", "Sit", 40, {}, true},
        {"ID_ENTIDADE_DEST", "Destinatário", 80, {}, true},
        {"NOME_DEST", "Razão Social", 180, {}, true},
        {"DATA_EMISSAO", "Emissão", 145, {}, true},
        {"VALOR_PREST_SERVICO_TOTAL", "Valor Total", 85, {}, true},
        {"USUARIO_CRIACAO", "Usuário Criação", 95, {}, true},
        {"ID_CTE", "ID", 0, {}, true, false},
        {"CHAVE_ACESSO", "Chave Acesso", 290, {}, true},
    }, platform::grow(), platform::GridMode::Editable);
    platform::Area rodape = aba.panel("pnlCTeRodape", Arrange::Row);
    btnAverbarSeguroManual = rodape.button("btnAverbarSeguroManual", "Averbar Seguro");
    ui.on(btnAverbarSeguroManual, [this] { btnAverbarSeguroClick(); });
    rodape.stretch();
}

// "Averbar Seguro": refused while the server could not be reached at show; else the log cleared
// and the insurance registration of the ticked CT-e (its failures go to the log).
void TF_eDoc::btnAverbarSeguroClick()
{
    // FSemControle is raised by verificarComunicacaoManager when its probe of the server fails.
    // The click relies on that result and does not probe again.
    if (FSemControle) {
        platform::Messages::advertencia(
            QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
        return;
    }
    // Cleared before the first line is written, so the log shows this run alone and a failure in
    // it cannot be mistaken for one of an earlier operation.
    cliente_->limpaLog();
    exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."));
    // averbarSeguroCTe is a replaceable callback, tested before the call because invoking an empty
    // one would raise an exception.
    if (averbarSeguroCTe) averbarSeguroCTe();
}

// Entry for CT-e, to be called once key 15 is filled. It loads the rows, takes the company from
// the first of them, sets up parameters and client, checks the certificate and only then runs the
// dialog. Without rows it returns after the warning, so neither the client nor the dialog is
// touched.
void TF_eDoc::gerenciarCTe()
{
    mostraSoAba(TabSheetCTe);
    b_ExportarPlanilha->hide();
    btnTermoCompromisso->hide();
    btnComprovantes->hide();
    btnDocumentos->show();
    pnlSelecao->show();
    lblImprime->setText(QStringLiteral("DACTE"));
    // abrindo_ is true just while the rows are being reloaded, which lets a reload be told apart
    // from a user's action. The close comes first because key 15 may have changed since the query
    // was last opened.
    abrindo_ = true;
    Q_Cte->close();
    Q_Cte->open();
    abrindo_ = false;
    if (Q_Cte->isEmpty()) {
        platform::Messages::advertencia(kSemCTe);
        return;
    }
    for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
        Q_Cte->field(QString::fromLatin1(campo)).displayFormat = QStringLiteral("#,0.00");
    // Read from the current row, which after the open is the CT-e with the lowest
    // numero_documento. Its company and CNPJ then serve for the whole session of the dialog.
    const double empresa = Q_Cte->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Has to come before VerificaVencimentoCertificado, which takes the group, the CNPJ and the
    // days of notice from Q_Parametros and would ask the server with empty values if that query
    // were closed.
    abreParametros(empresa);
    // Runs before setarParametrosEDoc so that the emitter's data is the last set on the client.
    // The CNPJ arrives from the query as bare digits: 12.345.678/0001-90 becomes 12345678000190.
    configuraCliente(empresa);
    // The CT-e's emitter answers for it at the server.
    cliente_->setarParametrosEDoc(empresa, Q_Cte->field(QStringLiteral("CNPJ")).asString());
    GroupBoxEdoc->show();
    pnlImpressao->hide();
    comboModo->clear();
    // The order is part of the contract: comboModoCloseUp, alterarModo and ItemModoDelegate all
    // recognise FS-DA by index 1, not by its text. An item inserted before it would make them
    // treat the wrong mode as FS-DA.
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
    comboModo->setCurrentIndex(0);
    VerificaVencimentoCertificado(QStringLiteral("cte"));
    platform::Dialogs::exec(*this);
}

// Turns the ticks into rows of key 1 and returns Q_CTeSelecionado reopened over them. On a tab
// other than the CT-e one, key 1 is left as it stands, so whoever calls from there must have
// filled it. The result is the form's own query: the caller does not free it, and the next call
// replaces its rows.
platform::Query* TF_eDoc::selecionarCTe()
{
    auto& banco = frame::DataModule_Library->Data_Base.connection();
    if (PageControl->currentWidget() == TabSheetCTe) {
        // Cleared even when nothing turns out to be ticked; otherwise the CT-e of the previous
        // operation would remain in key 1 and be processed again.
        frame::LimpaClausulaIn(banco, 1);
        QVariantList ids;
        // With Q_Cte closed the list stays empty, and so does key 1 after the clearing above; the
        // caller then receives a query without rows.
        if (Q_Cte->active()) {
            // Both fields are looked up once, before the loop. The rows are then read by index, so
            // nothing here moves the current row the user sees in the grid.
            const platform::Field& sel = Q_Cte->field(QStringLiteral("SEL"));
            const platform::Field& id = Q_Cte->field(QStringLiteral("ID_CTE"));
            for (int linha = 0; linha < Q_Cte->recordCount(); ++linha) {
                // A Null mark counts as unticked. With SEL 1, Null, 0, 1 on the CT-e 10, 11, 12,
                // 13, the list becomes 10 and 13.
                const QVariant marca = Q_Cte->valueAt(linha, sel);
                if (!marca.isNull() && marca.toInt() == 1) ids << Q_Cte->valueAt(linha, id);
            }
        }
        if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, ids);
    }
    // An open query would keep the rows of the previous selection, so it is closed to force key 1
    // to be read again.
    Q_CTeSelecionado->close();
    Q_CTeSelecionado->open();
    return Q_CTeSelecionado;
}

} // namespace tulva::fiscal_docs::console
