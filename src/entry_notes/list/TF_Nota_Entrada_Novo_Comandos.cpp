// The console's list-form commands: print, cancel, the document manager, the positioning on a
// Multi CT-e row's document and the spreadsheets.
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"

#include "entry_notes/list/GeracaoEntradaXml.h"
#include "entry_notes/list/ImportacaoMultiCte.h"
#include "entry_notes/tax_rules/RegraImpostoEntrada.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/emitter_text/TF_NFe.h"
#include "fiscal_docs/entry_prints/TF_Nota_Entrada_Impressao.h"
#include "frame/ExportaGrid.h"
#include "frame/RegistraLog.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "invoicing/ConsoleEDoc.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::list {

namespace {

bool TemLinhas(platform::Dataset& d) { return d.active() && !d.isEmpty(); }

} // namespace

void TF_Nota_Entrada_Novo::b_imprime_notaClick()
{
    {
        fiscal_docs::entry_prints::TF_Nota_Entrada_Impressao dialogo(*this, this);
        if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return;
    }
    platform::Query& nota = *MainTable;
    if (utiliza_nfe == 1) {
        if (nota.field(u"IMPRIME_NOTA"_s).asInteger() == 1) {
            fiscal_docs::emitter_text::TF_NFe nfe(MainTable->database()->connection(), this);
            nfe.show();
            nfe.gerarNFe({qint64(nota.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger())}, u"ES"_s, -1, 1);
        } else {
            platform::Messages::padrao(u"Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria de nota "
                                       "de entrada, codigo "_s +
                                           nota.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).asString() + u", deve ser marcada."_s,
                                       QMessageBox::Warning);
        }
    }
    if (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)) {
        // The routine takes the address of the variable that holds this console; it reads the
        // matrix printer and the note from it.
        try {
            const QString nome = frame::LeConfig(MainTable->database()->connection(), u"imprime_nota_entrada"_s).toString().trimmed();
            TF_Nota_Entrada_Novo* lista = this;
            frame::ChamaRotinaConfigurada(nome, platform::ExportKind::ImpressaoNotaEntrada, &lista);
        } catch (const frame::ErroCarregandoDll&) {
            platform::Messages::padrao(u"Não foi possível executar a impressão da nota!"_s, QMessageBox::Critical);
        }
    }
}

void TF_Nota_Entrada_Novo::b_cancela_notaClick()
{
    platform::Connection& banco = MainTable->database()->connection();
    const bool temNota = TemLinhas(*MainTable);
    const QVariant sequencial = temNota ? MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value() : QVariant();
    const QVariant lido = banco.scalar(u"SELECT /*PRG#1753*/ EMITENTE FROM TULVA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA"_s,
                                       {{u"SEQUENCIAL_NOTA"_s, sequencial.isNull() ? QVariant() : QVariant(sequencial.toLongLong())}});
    const int emitente = lido.isNull() ? 1 : lido.toInt();
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && emitente == 0) {
        platform::Messages::padrao(u"Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Tulva."_s, QMessageBox::Information);
        return;
    }
    if (!temNota) return;
    if (platform::Messages::padrao(u"Confirma o cancelamento da Nota de Entrada? "_s, QMessageBox::Information,
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    {
        platform::Transaction unidade(banco);
        banco.execute(u"CALL tulva_mat_pkg_nota_entrada.cancela_nota_suprimentos(CAST(:SEQUENCIAL_NOTA AS numeric))"_s,
                      {{u"SEQUENCIAL_NOTA"_s, sequencial.toLongLong()}});
        unidade.commit();
    }
    MainTable->close();
    MainTable->open();
    MainTable->locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, sequencial);
}

void TF_Nota_Entrada_Novo::BtneDocClick()
{
    if (!TemLinhas(*MainTable) || MainTable->field(u"ID_NOTA_FISCAL"_s).isNull()) {
        platform::Messages::padrao(u"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"_s,
                                   QMessageBox::Information);
        return;
    }
    {
        fiscal_docs::console::TF_eDoc edoc(this);
        invoicing::InstalaPassosConsole(edoc);
        edoc.gerenciarNFe(qint32(MainTable->field(u"ID_NOTA_FISCAL"_s).asInteger()));
    }
    MainTable->close();
    MainTable->open();
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick()
{
    if (!TemLinhas(*Q_MultiCTE)) return;
    struct Restaura {
        TF_Nota_Entrada_Novo& c;
        QString campo = c.ComboCampo->currentText(), operador = c.ComboOperador->currentText(), texto = c.Word_Search->text();
        ~Restaura()
        {
            c.ComboCampo->setCurrentText(campo);
            c.ComboOperador->setCurrentText(operador);
            c.Word_Search->setText(texto);
        }
    } restaura{*this};
    const QString chave = Q_MultiCTE->field(u"CTE_CHAVE_ACESSO"_s).asString();
    const bool semNota = Q_MultiCTE->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).isNull();
    const QString situacao = Q_MultiCTE->field(u"SITUACAO_NOTA_ENTRADA"_s).asString();
    ComboCampo->setCurrentText(u"Chave de Acesso"_s);
    ComboOperador->setCurrentText(u"="_s);
    Word_Search->setText(chave);
    if (semNota) {
        pgPrincipal->setCurrentWidget(tsImportacaoXML);
        btnLocalizaClick(true);
        return;
    }
    pgPrincipal->setCurrentWidget(tsNotasEntrada);
    btnLocalizaClick(true);
    if ((situacao == u"A"_s || situacao == u"D"_s) && TemLinhas(*MainTable) && B_Altera->isEnabled()) B_Altera->click();
}

void TF_Nota_Entrada_Novo::b_importa_notaClick()
{
    std::vector<DocumentoDestinado> linhas;
    platform::Query& q = *Q_ImportaXML;
    if (q.active()) {
        const platform::Field& marca = q.field(u"check"_s);
        const platform::Field& situacao = q.field(u"SITUACAO"_s);
        const platform::Field& chave = q.field(u"CHAVE"_s);
        const platform::Field& xml = q.field(u"XML"_s);
        const platform::Field& evento = q.field(u"EVENTO"_s);
        const platform::Field& numero = q.field(u"NNF"_s);
        const platform::Field& especie = q.field(u"ESPECIE"_s);
        linhas.reserve(size_t(q.recordCount()));
        for (int i = 0; i < q.recordCount(); ++i)
            linhas.push_back({q.valueAt(i, marca).toInt() == 1, q.valueAt(i, situacao).toString(), q.valueAt(i, chave).toString(),
                              q.valueAt(i, xml).toString(), q.valueAt(i, evento).toString(), q.valueAt(i, numero).toString(),
                              q.valueAt(i, especie).toString()});
    }
    ContextoGeracao contexto{MainTable->database()->connection(),
                             EmpresaEscolhida(),
                             [this](const QString& texto, const QColor& cor) { frame::RegistraLog(redtResultado, texto, cor); },
                             [this] { redtResultado->clear(); },
                             // The forced download of the marked rows, its lines added to this run's log;
                             // a server without its settings refuses it there in red (each missing
                             // setting, then the connection's error) and the run goes on.
                             [this] {
                                 try {
                                     BaixaMarcadas();
                                 } catch (const platform::Error& e) {
                                     ExibeResultado(e.message(), CorDoResultado(CorResultado::Vermelho));
                                 }
                             },
                             // The search without a Sender keeps the log, whose lines are this run's result.
                             [this] { btnLocalizaClick(false); },
                             this,
                             this};
    GeraEntradasXml(contexto, linhas);
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick()
{
    if (!TemLinhas(*Q_MultiCTE)) return;
    platform::Connection& banco = MainTable->database()->connection();
    platform::Query& q = *Q_MultiCTE;
    const LinhaMultiCte linha{q.field(u"TIPO"_s).asString(), q.field(u"PROTOCOLO_INTEGRACAO"_s).asString(),
                              q.field(u"CTE_CHAVE_ACESSO"_s).asString(), q.field(u"CTE_XML"_s).asString(),
                              q.field(u"CTE_DATA_EMISSAO"_s).value().toDate()};
    // One trap over the steps: what they raise is the row's error, and the tab is searched again;
    // only a failing recording reaches the application's error form.
    try {
        GravaLogErroMultiCTE(banco, linha.tipo, linha.protocolo, {});
        const double empresa = EmpresaEscolhida();
        SituacaoMultiCte situacao;
        situacao.impostoAutomaticoAtivo = tax_rules::ImpostoEntradaAutomaticoAtivo(banco);
        situacao.inicioImpostoAutomatico = tax_rules::InicioImpostoEntradaAutomatico(banco).toDate();
        situacao.emissao = linha.emissao;
        situacao.complementar = linha.tipo.toUpper() == u"MULTICTE COMPLEMENTAR"_s;
        if (situacao.impostoAutomaticoAtivo) situacao.parametros = LeParametrosMultiCte(banco, empresa);
        const QString recusa = RecusaMultiCte(situacao);
        if (!recusa.isEmpty()) {
            GravaLogErroMultiCTE(banco, linha.tipo, linha.protocolo, recusa);
        } else {
            id_categoria_MultiCTe = CategoriaMultiCte(situacao);
            pnlGerandoNota->move((width() - pnlGerandoNota->width()) / 2, (height() - pnlGerandoNota->height()) / 2);
            pnlGerandoNota->show();
            pnlGerandoNota->raise();
            pnlGerandoNota->repaint();
            struct Esconde {
                QWidget* p;
                ~Esconde() { p->hide(); }
            } esconde{pnlGerandoNota};
            GeraEntradaMultiCTe(banco, empresa, linha, int(id_categoria_MultiCTe), situacao.parametros, this);
        }
    } catch (const platform::Abort& e) {
        GravaLogErroMultiCTE(banco, linha.tipo, linha.protocolo, QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        GravaLogErroMultiCTE(banco, linha.tipo, linha.protocolo, platform::MensagemDe(e));
    }
    btnLocalizaClick(true);
}

void TF_Nota_Entrada_Novo::btnExportaExcelClick()
{
    if (TemLinhas(*Q_ImportaXML)) frame::ExportaGrid(grd_ImportacaoXml);
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick()
{
    if (TemLinhas(*MainTable)) frame::ExportaGrid(grd_NotasEntrada);
}

} // namespace tulva::entry_notes::list
