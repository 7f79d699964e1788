// The entry-note console's destined-document commands: the manifest, the forced download, the
// manual load and the manifest history, over the windowless runs of EnvioDestinadas and
// CargaXmlManual.
#include "entry_notes/list/CargaXmlManual.h"
#include "entry_notes/list/EnvioDestinadas.h"
#include "entry_notes/list/TF_HistoricoManifesto.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "entry_notes/list/TF_Notas_Destinadas_Mde.h"
#include "frame/RegistraLog.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

namespace tulva::entry_notes::list {

using namespace Qt::StringLiterals;

namespace {

// The progress bar shown for a loop of `chaves` keys and hidden again on every exit.
class BarraDeProgresso {
public:
    // The range ends at chaves - 1 because the loops report zero-based positions: 5 keys give 0 to
    // 4. The max keeps zero keys from producing a negative end. One key gives 0 to 0, which Qt
    // draws as a busy indicator.
    BarraDeProgresso(QProgressBar* barra, qsizetype chaves) : barra_(barra)
    {
        barra_->setRange(0, int(std::max<qsizetype>(chaves - 1, 0)));
        barra_->setValue(0);
        barra_->show();
    }
    ~BarraDeProgresso() { barra_->hide(); }
    // Not copyable, since the destructor of a second object would hide the bar while the first
    // one's loop is still running.
    BarraDeProgresso(const BarraDeProgresso&) = delete;
    BarraDeProgresso& operator=(const BarraDeProgresso&) = delete;
    void posicao(int p) { barra_->setValue(p); }

private:
    QProgressBar* barra_;
};

} // namespace

// Appends one coloured line to the result box and shows it at once, although the calling command
// is still busy in its loop.
void TF_Nota_Entrada_Novo::ExibeResultado(const QString& texto, const QColor& cor)
{
    frame::RegistraLog(redtResultado, texto, cor);
    redtResultado->ensureCursorVisible();
    // Lets the box and the progress bar repaint between keys. User input is held back, so a click
    // cannot start another command in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A chosen company of 0 stands for the "<Todas>" entry of SqlEmpresa. A command needs one real
// company, so the session's own company is asked from the database in that case.
QVariant TF_Nota_Entrada_Novo::EmpresaDoComando() const
{
    if (EmpresaEscolhida() != 0) return EmpresaEscolhida();
    return Q_ImportaXML->database()->connection().scalar(u"SELECT tulva_pkg_tulva.get_empresa()"_s);
}

frame::ConexaoEdoc TF_Nota_Entrada_Novo::ConectaEDoc()
{
    // Each missing setting in red, then the error naming the company's CNPJ, which ends the
    // command before anything is sent and reaches the application's error form.
    const frame::ConexaoEdoc c =
        frame::ConectaEDoc(Q_ImportaXML->database()->connection(), EmpresaDoComando(), frame::LoginEdoc::Documentos,
                           [this](const QString& falta) { ExibeResultado(falta, CorDoResultado(CorResultado::Vermelho)); });
    ExibeResultado(u"Conectado no e-Doc ("_s + c.endereco + u"). CNPJ: "_s + c.cnpj(), CorDoResultado(CorResultado::Preto));
    return c;
}

// Reads the ticked rows by index and leaves the query's current row where it is;
// ValidaEspecieSelecionada depends on that, because it unticks the current row right after this
// walk. An inactive query gives an empty list.
QList<LinhaMarcada> TF_Nota_Entrada_Novo::LinhasMarcadas() const
{
    QList<LinhaMarcada> marcadas;
    const platform::Query& q = *Q_ImportaXML;
    if (!q.active()) return marcadas;
    const platform::Field& marca = q.field(u"check"_s);
    const platform::Field& chave = q.field(u"CHAVE"_s);
    const platform::Field& especie = q.field(u"ESPECIE"_s);
    const platform::Field& situacao = q.field(u"SITUACAO"_s);
    const platform::Field& invalido = q.field(u"ARQUIVO_XML_INVALIDO"_s);
    for (int i = 0; i < q.recordCount(); ++i) {
        if (q.valueAt(i, marca).toString() != u"1"_s) continue;
        marcadas.append({q.valueAt(i, chave).toString(), q.valueAt(i, especie).toString(), q.valueAt(i, situacao).toString(),
                         q.valueAt(i, invalido).toString()});
    }
    return marcadas;
}

// Compares the given kind with that of each ticked row. With an NF-e ticked and `especie` naming a
// CT-e, the first mismatch writes the message once, unticks the current row and ends the walk.
void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const QString& especie)
{
    for (const LinhaMarcada& l : LinhasMarcadas()) {
        if (l.especie == especie) continue;
        ExibeResultado(TextoEspeciesMisturadas(), CorDoResultado(CorResultado::Vermelho));
        // marcandoTodos_ is true only while the untick is posted and gets its previous value back
        // on leaving the scope, even if post throws.
        const QScopedValueRollback desmarcando(marcandoTodos_, true);
        Q_ImportaXML->edit();
        Q_ImportaXML->field(u"check"_s).setValue(0);
        Q_ImportaXML->post();
        return;
    }
}

// Checks the selection, lets the user choose the event in the dialog, then sends it key by key.
// The refusals all come before the dialog opens, so a refused selection sends nothing.
void TF_Nota_Entrada_Novo::b_mdeClick()
{
    if (!Q_ImportaXML->active() || Q_ImportaXML->recordCount() == 0) return;
    const auto vermelho = [this](const QString& t) { ExibeResultado(t, CorDoResultado(CorResultado::Vermelho)); };
    const QList<LinhaMarcada> marcadas = LinhasMarcadas();
    if (marcadas.isEmpty()) {
        vermelho(u"Nenhuma nota foi selecionada para Manifestar!"_s);
        return;
    }
    // Called here for its checks: a missing setting ends the command before the dialog is shown.
    // The connected line it writes is wiped by the clear that follows; the values used for sending
    // come from the second call.
    ConectaEDoc();
    redtResultado->clear();
    // Every marked row's kind before anything is sent: a mixed selection is refused whole.
    const EspecieSelecao especie = EspecieDaSelecao(marcadas);
    if (!especie.recusa.isEmpty()) {
        vermelho(especie.recusa);
        return;
    }
    if (const QString recusa = RecusaQuantidadeChaves(marcadas.size()); !recusa.isEmpty()) {
        vermelho(recusa);
        return;
    }
    F_Notas_Destinadas_Mde = new TF_Notas_Destinadas_Mde(this);
    // The local pointer owns the dialog and deletes it on every exit, cancel included. Its Qt
    // parent then no longer lists it, so it is not deleted twice.
    const std::unique_ptr<TF_Notas_Destinadas_Mde> dialogo(F_Notas_Destinadas_Mde.data());
    // The time zone of the company's state, shown in the dialog ("-03:00" as designed without one).
    const QString fuso = Q_ImportaXML->database()
                             ->connection()
                             .scalar(uR"(SELECT s.fuso FROM tulva_fis.empresa e JOIN tulva_mat.estado s ON s.uf = e.uf
                                          WHERE e.codigo_empresa = :empresa)"_s,
                                     {{u"empresa"_s, EmpresaDoComando()}})
                             .toString();
    if (!fuso.isEmpty()) dialogo->edFuso->setText(fuso);
    for (const LinhaMarcada& l : marcadas) dialogo->AdicionaChave(l.chave);
    dialogo->PreparaEventos(especie.especie);
    if (platform::Dialogs::exec(*dialogo) != QDialog::Accepted) return;

    // From here on the event is confirmed. The request takes its event, justification and keys
    // from the dialog, not from the grid's ticks, so it carries what the user saw when accepting.
    const platform::WaitCursor ampulheta;
    redtResultado->clear();
    const frame::ConexaoEdoc p = ConectaEDoc();
    PedidoManifesto pedido;
    pedido.especie = especie.especie;
    pedido.evento = dialogo->Evento();
    pedido.justificativa = dialogo->Memo2->toPlainText();
    pedido.chaves = dialogo->Chaves();
    pedido.empresa = EmpresaDoComando();
    pedido.delimitador = p.delimitador;
    BarraDeProgresso barra(ProgressBar1, pedido.chaves.size());
    EnviaManifesto(
        Q_ImportaXML->database()->connection(), pedido,
        [this](const LinhaResultado& l) { ExibeResultado(l.texto, CorDoResultado(l.cor)); }, [&barra](int i) { barra.posicao(i); });
}

void TF_Nota_Entrada_Novo::b_downloadClick()
{
    const platform::WaitCursor ampulheta;
    redtResultado->clear();
    BaixaMarcadas();
}

// The number of keys is checked after MarcadasParaDownload has filtered the ticked rows, so rows
// it drops do not count towards the refusal.
void TF_Nota_Entrada_Novo::BaixaMarcadas()
{
    const QList<LinhaMarcada> chaves = MarcadasParaDownload(LinhasMarcadas());
    if (const QString recusa = RecusaQuantidadeChaves(chaves.size()); !recusa.isEmpty()) {
        ExibeResultado(recusa, CorDoResultado(CorResultado::Vermelho));
        return;
    }
    // The returned settings are not needed here. The call reports missing ones and, by its error,
    // stops the command before BaixaXmls starts.
    ConectaEDoc();
    platform::Connection& banco = Q_ImportaXML->database()->connection();
    const QVariant empresa = EmpresaDoComando();
    BarraDeProgresso barra(ProgressBar1, chaves.size());
    BaixaXmls(
        banco, chaves, empresa, [this](const LinhaResultado& l) { ExibeResultado(l.texto, CorDoResultado(l.cor)); },
        [&barra](int i) { barra.posicao(i); });
}

// An empty name means the file dialog was cancelled, and the previous results stay on screen. The
// connection is checked before the file is opened, so a missing setting is reported first.
void TF_Nota_Entrada_Novo::SpeedButton3Click()
{
    const QString nome = platform::Dialogs::openFileName(this, u"Abrir"_s, {}, u"xml (*.xml)"_s);
    if (nome.isEmpty()) return;
    redtResultado->clear();
    const frame::ConexaoEdoc p = ConectaEDoc();
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ExibeResultado(u"Não foi possível ler o arquivo "_s + nome + u": "_s + arquivo.errorString(), CorDoResultado(CorResultado::Vermelho));
        return;
    }
    CarregaXmlManual(arquivo.readAll(), p, [this](const LinhaResultado& l) { ExibeResultado(l.texto, CorDoResultado(l.cor)); });
}

// Opens the history for the current row of the active tab. The entry notes' tab supplies key, kind
// and company and offers synchronising; otherwise only the destined document's key is passed.
void TF_Nota_Entrada_Novo::cxEditRepository1ButtonItem1PropertiesButtonClick()
{
    F_HistoricoManifesto = new TF_HistoricoManifesto(*Q_ImportaXML->database(), this);
    const std::unique_ptr<TF_HistoricoManifesto> historico(F_HistoricoManifesto.data());
    if (abaAtiva() == AbaConsole::NotasEntrada) {
        platform::Query& notas = Q_Nota_Entrada();
        historico->MostraSincronizar(true);
        historico->chave = notas.field(u"CHAVE_ACESSO_NFE"_s).asString();
        historico->sEspecie = notas.field(u"ESPECIE"_s).asString();
        // Format 'f' with no decimals writes the code as a plain integer, 12 as "12". The default
        // format keeps six digits and would turn 1234567 into "1.23457e+06".
        historico->empresa = QString::number(EmpresaEscolhida(), 'f', 0);
    } else {
        historico->MostraSincronizar(false);
        historico->chave = Q_ImportaXML->field(u"CHAVE"_s).asString();
    }
    historico->AbreHistorico();
    platform::Dialogs::exec(*historico);
}

} // namespace tulva::entry_notes::list
