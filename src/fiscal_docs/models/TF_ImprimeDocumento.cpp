// "Impressão de Documentos": a document model chosen by number, its parameter editors, its output.
#include "fiscal_docs/models/TF_ImprimeDocumento.h"

#include "fiscal_docs/models/MotorDocumento.h"
#include "fiscal_docs/models/ParametrosModelo.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QLayout>

namespace tulva::fiscal_docs::models {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::at;
using platform::Messages;
using platform::MessageKind;

namespace {

// CriaFontesDados is given the same database object, so the model's queries and the statements run
// here share one connection.
platform::Connection& Banco() { return frame::DataModule_Library->Data_Base.connection(); }

const QString kAdvertencia = platform::MessageTitle(MessageKind::Advertencia);

// The models the session's user sees, for the model lookup.
const char* const kSqlModelosVisiveis = R"(
    SELECT m.id_modelo_documento AS "Código", m.descricao AS "Descrição"
      FROM tulva.modelo_documento m
      JOIN tulva.grupo_documento_pasta p ON p.id_grupo_documento_pasta = m.id_grupo_documento_pasta
     WHERE EXISTS (SELECT 1 FROM tulva.grupo_documento_usuario u
                    WHERE u.id_grupo_documento = p.id_grupo_documento
                      AND upper(trim(u.usuario)) = :usuario))";

} // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(u"F_ImprimeDocumento"_s);
    setWindowTitle(u"Impressão de Documentos"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area modelo = corpo.panel(u"pnlDocumento"_s, Arrange::Row);
    edtDocumento = modelo.lineEdit(u"edtDocumento"_s, u"Documento"_s);
    edtDocumento->setFixedWidth(80);
    btnDocumento = modelo.button(u"btnDocumento"_s, u"..."_s);
    btnDocumento->setFixedWidth(25);
    lblDocumento = modelo.label(u"lblDocumento"_s, u"<Nenhum>"_s, platform::grow());
    lblDocumento->setStyleSheet(u"color: navy; font-weight: bold;"_s);
    gbParametros = corpo.group(u"gbParametros"_s, u"Parâmetros"_s, Arrange::Grid).as<QGroupBox>();
    corpo.stretch();
    // The window stops growing under the screen's height while the box goes on: the layouts
    // do not force the window to the box's height.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    Corpo->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The box has to accept focus for its FocusIn event to reach eventFilter, which moves the
    // focus on.
    gbParametros->setFocusPolicy(Qt::StrongFocus);
    gbParametros->installEventFilter(this);
    ui.on(edtDocumento, &QLineEdit::textChanged, [this](const QString& t) { NovoDocumento = t; });
    ui.on(edtDocumento, &QLineEdit::editingFinished, [this] { edtDocumentoExit(); });
    ui.on(btnDocumento, [this] { btnDocumentoClick(); });
    // The height is taken once, at construction, and limits the window's growth in CriaParametros.
    // Without a screen 768 stands in, which gives a limit of 698.
    AlturaTela = screen() ? screen()->availableGeometry().height() : 768;
    // It comes last because it needs the finished box: it gives the box its grid and sets the
    // sizes of a window without parameters.
    LimpaParametros();
}

TF_ImprimeDocumento::~TF_ImprimeDocumento()
{
    // A window used only through the SemTela methods may never get a close event, so the files
    // left by its last run are removed here as well.
    FechaOffice();
    CurrentReport.reset();   // before the row sources it reads, which the window owns
}

qint64 TF_ImprimeDocumento::Modelo() const
{
    // Empty text and text that is no number give 0, which edtDocumentoExit and closeEvent take as
    // no model chosen.
    return static_cast<qint64>(platform::parseInteger(edtDocumento->text().trimmed()).value_or(0));
}

void TF_ImprimeDocumento::btnDocumentoClick()
{
    frame::TF_PesquisaGlobal5 pesquisa(this);
    QVariant escolhido;
    // The name is trimmed and upper-cased here because the statement compares it with
    // upper(trim(usuario)).
    const platform::Params usuario{{"usuario", frame::UsuarioBanco(Banco()).trimmed().toUpper()}};
    pesquisa.Open(QString::fromUtf8(kSqlModelosVisiveis), usuario, 1, escolhido, QString(), frame::pgWordSearch);
    if (escolhido.isNull()) return;
    edtDocumento->setText(platform::textOf(escolhido));
    // Setting the text in code does not raise editingFinished, so the change of model has to be
    // started by hand.
    edtDocumentoExit();
}

void TF_ImprimeDocumento::edtDocumentoExit()
{
    NovoDocumento = edtDocumento->text();
    // An unchanged number returns here with the editors untouched. Produz can therefore call this
    // before each run without losing what the user typed.
    if (NovoDocumento == AntigoDocumento) return;
    // The sources of the previous model are freed while its number is still known; the assignment
    // below overwrites it.
    if (const qint64 antigo = platform::parseInteger(AntigoDocumento.trimmed()).value_or(0)) LiberaFontesDados(this, Banco(), antigo);
    FechaOffice();
    // The number is recorded before it is checked. A refused one is thus reported once and not at
    // each further exit from the field; Produz makes its own check.
    AntigoDocumento = NovoDocumento;
    LimpaParametros();
    lblDocumento->setText(u"<Nenhum>"_s);
    if (NovoDocumento.trimmed().isEmpty()) return;
    const auto descricao = Modelo() ? DescricaoModeloVisivel(Banco(), Modelo()) : std::nullopt;
    if (!descricao) {
        Messages::atencao(u"Atenção! Documento não localizado. Por favor verifique."_s);
        // Besides ending this handler, the exception keeps Produz and the SemTela methods from
        // going on to output with a refused number.
        throw platform::Abort();
    }
    lblDocumento->setText(*descricao);
    CriaParametros(Modelo());
}

void TF_ImprimeDocumento::LimpaParametros()
{
    // Direct children are enough, since each takes its own children with it. findChildren returns
    // a separate list, so deleting in the loop does not disturb it.
    for (QWidget* w : gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
    // A widget holds only one layout and refuses a second, so the old one goes before the new grid
    // is made.
    delete gbParametros->layout();
    platform::Area(gbParametros, Arrange::Grid).stretchColumn(3);
    gbParametros->setFixedHeight(kAlturaCaixaVazia);
    // The width is raised to 520 but a wider window keeps its size; the height goes back to that
    // of an empty window.
    resize(std::max(width(), 520), kAlturaJanelaVazia);
}

void TF_ImprimeDocumento::CriaParametros(qint64 id)
{
    // Internal parameters are left out, so they get no editor and keep the Null bound by
    // CriaFontesDados.
    const QList<ParametroModelo> parametros = ParametrosModelo(Banco(), id, true);
    const DisposicaoParametros d = DispoeParametros(parametros, AlturaTela);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The rows go into the grid that LimpaParametros has just made. It has to run before this
    // method, or the new rows would join those of the previous model.
    platform::Area caixa = platform::Area::over(gbParametros, gbParametros->layout(), Arrange::Grid);
    for (int i = 0; i < parametros.size(); ++i) {
        const ParametroModelo& p = parametros[i];
        const LinhaParametro& linha = d.linhas[i];
        QLabel* rotulo = caixa.label(u"lbl"_s + p.nome, p.label, at(i, 0));
        rotulo->setFixedWidth(100);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QWidget* editor = nullptr;
        switch (TipoDoParametro(p.tipo)) {
        case TipoParametro::Texto:
        case TipoParametro::Numero: {
            QLineEdit* e = caixa.lineEdit(p.nome, {}, at(i, 1));
            e->setText(p.valorDefault);
            // The description waits for the end of the entry, because DescricaoParametro runs up
            // to three statements and would otherwise do so at each key. The name is captured by
            // value, as the list of parameters ends with this method.
            if (linha.descricao) ui.on(e, &QLineEdit::editingFinished, [this, nome = p.nome] { DescricaoParametro(nome); });
            editor = e;
            break;
        }
        case TipoParametro::Data: {
            QDateEdit* e = caixa.date(p.nome, {}, at(i, 1));
            // A date starts at today and not at VALOR_DEFAULT. As the editor's value is bound over
            // the default, the stored default of a date has no effect on a run from this window.
            e->setDate(QDate::currentDate());
            editor = e;
            break;
        }
        case TipoParametro::Lista: {
            auto* e = caixa.make<QPlainTextEdit>(p.nome, {}, at(i, 1));
            e->setFixedHeight(linha.altura);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            e->setToolTip(u"Pressione Ctrl+ENTER para adicionar itens"_s);
            editor = e;
            break;
        }
        case TipoParametro::Outro:
            break;
        }
        // An Outro parameter has only its caption. With no editor to read, its query parameter
        // keeps the default.
        if (!editor) continue;
        // A TAMANHO of 0 or too small a one still gives an editor of usable width.
        editor->setFixedWidth(std::max(linha.largura, editor->minimumSizeHint().width()));
        // For a list this is the key of its lines in TULVA.CLAUSULA_IN, read back by
        // AtribuiValoresParametros and PesquisaListaValores.
        editor->setProperty("ordem", p.ordem);
        if (linha.botao) {
            QPushButton* psq = caixa.button(u"psq"_s + p.nome, u"..."_s, at(i, 2));
            psq->setFixedWidth(23);
            const bool lista = TipoDoParametro(p.tipo) == TipoParametro::Lista;
            ui.on(psq, [this, nome = p.nome, lista] { lista ? PesquisaListaValores(nome) : PesquisaParametro(nome); });
            // The filter is what makes F3 work in this editor, so only editors with a lookup
            // button get it.
            editor->installEventFilter(this);
        }
        if (linha.descricao) {
            QLabel* descricao = caixa.label(u"lblPsq"_s + p.nome, {}, at(i, 3));
            descricao->setStyleSheet(u"color: navy; font-weight: bold;"_s);
        }
    }
    // The rows' heights as the layout rules give them (DispoeParametros), or more where this style's controls need it.
    gbParametros->setFixedHeight(std::max(d.alturaCaixa, gbParametros->sizeHint().height()));
    // The layout's own wish counts only up to the screen limit. With a computed height of 248 and
    // a limit of 698, a wish of 300 gives 300 and one of 900 gives 698.
    resize(width(), std::max(d.alturaJanela, std::min(sizeHint().height(), AlturaTela - 70)));
}

bool TF_ImprimeDocumento::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == gbParametros && event->type() == QEvent::FocusIn) {
        focusNextChild();   // the box passes the focus on
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // The button is found by name: F3 in an editor called CLIENTE clicks psqCLIENTE. Where
        // there is no such button the key goes on to the base class like any other event.
        if (auto* botao = gbParametros->findChild<QPushButton*>(u"psq"_s + watched->objectName())) {
            botao->click();
            return true;
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

void TF_ImprimeDocumento::PesquisaParametro(const QString& nome)
{
    auto* edit = gbParametros->findChild<QLineEdit*>(nome);
    frame::TF_PesquisaGlobal5 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(SqlPesquisaParametro(Banco(), Modelo(), nome), 1, escolhido, QString(), frame::pgWordSearch);
    // A cancelled lookup leaves the choice Null, and the typed text stays as it was.
    if (escolhido.isNull() || !edit) return;
    edit->setText(platform::textOf(escolhido));
    // The text was set in code, which raises no editingFinished, so the description has to be
    // asked for here.
    DescricaoParametro(nome);
    edit->setFocus();
}

void TF_ImprimeDocumento::PesquisaListaValores(const QString& nome)
{
    auto* lista = gbParametros->findChild<QPlainTextEdit*>(nome);
    const QString sql = SqlPesquisaParametro(Banco(), Modelo(), nome);
    // The lookup may depend on the other editors: its parameters take their values, and every
    // list's lines are in the selection table under its ORDEM.
    platform::Params valores;
    // Each parameter takes the first editor of its name, in any case of letters. One without an
    // editor is not bound here.
    for (const platform::SqlParam& p : platform::findSqlParams(sql)) {
        for (QWidget* w : gbParametros->findChildren<QWidget*>()) {
            if (w->objectName().compare(p.name, Qt::CaseInsensitive) != 0) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) valores.bind(p.name, e->text());
            else if (auto* d = qobject_cast<QDateEdit*>(w)) valores.bind(p.name, d->date());
            else if (auto* l = qobject_cast<QPlainTextEdit*>(w)) valores.bind(p.name, LinhasLista(l->toPlainText()).value(0));
            else continue;
            break;
        }
    }
    for (auto* l : gbParametros->findChildren<QPlainTextEdit*>()) {
        const int chave = l->property("ordem").toInt();
        // This has to come before the lookup opens, as its SQL may read these rows.
        // AtribuiValoresParametros writes them again before the output, so a line picked below is
        // not missed there.
        frame::LimpaClausulaIn(Banco(), chave);
        for (const QString& linha : LinhasLista(l->toPlainText())) frame::GravaClausulaIn(Banco(), chave, linha);
    }
    frame::TF_PesquisaGlobal5 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(sql, valores, 1, escolhido, QString(), frame::pgWordSearch, 3, 2);   // "Contendo" on the second column
    if (escolhido.isNull() || !lista) return;
    QString texto = lista->toPlainText();
    // The line break goes in only where it is needed: "A" and a chosen B give "A\nB", "A\n" gives
    // the same without an empty line, and an empty list starts with B.
    if (!texto.isEmpty() && !texto.endsWith(u'\n')) texto += u'\n';
    lista->setPlainText(texto + platform::textOf(escolhido));
    lista->setFocus();
}

void TF_ImprimeDocumento::DescricaoParametro(const QString& nome)
{
    auto* edit = gbParametros->findChild<QLineEdit*>(nome);
    auto* rotulo = gbParametros->findChild<QLabel*>(u"lblPsq"_s + nome);
    if (!edit || !rotulo) return;
    // An empty key clears the description without asking the database.
    if (edit->text().isEmpty()) {
        rotulo->clear();
        return;
    }
    const QString sql = SqlPesquisaParametro(Banco(), Modelo(), nome);
    // A parameter without a lookup query has nothing to describe, and an empty text would make the
    // statement below invalid.
    if (sql.trimmed().isEmpty()) return;
    // The lookup's first column is learnt from an empty run, then the row of the typed key read;
    // its name is checked against the query's own columns before it enters the statement.
    auto colunas = Banco().exec(u"SELECT * FROM ("_s + sql + u") q WHERE false"_s);
    // The first column is the key and the second the description; a lookup with fewer than two has
    // nothing to show.
    if (colunas.columnCount() < 2) return;
    const QString chave = colunas.columnName(0);
    // The quotes keep a column name with capitals, accents or spaces intact, and a quote inside it
    // is doubled. The key is compared as text, so 12 typed finds a numeric key 12, while 012 does
    // not.
    auto r = Banco().exec(u"SELECT * FROM ("_s + sql + u") q WHERE CAST(q.\""_s + QString(chave).replace(u'"', u"\"\""_s)
                              + u"\" AS text) = :valor"_s,
                          {{"valor", edit->text()}});
    // A key that is not found clears the label, so the description of an earlier key does not stay
    // beside it.
    rotulo->setText(r.rowCount() ? platform::textOf(r.value(0, 1)) : QString());
}

void TF_ImprimeDocumento::FechaOffice()
{
    // A file that cannot be removed is passed over and forgotten, as the list is emptied in any
    // case.
    for (const QString& d : std::as_const(DocOpenOffice)) QFile::remove(d);
    DocOpenOffice.clear();
}

void TF_ImprimeDocumento::closeEvent(QCloseEvent* event)
{
    if (const qint64 id = Modelo()) LiberaFontesDados(this, Banco(), id);
    FechaOffice();
    TF_Print_Form5::closeEvent(event);
}

void TF_ImprimeDocumento::B_VisualizaClick(QObject* sender) { Produz(sender); }
void TF_ImprimeDocumento::B_ImprimeClick(QObject* sender) { Produz(sender); }

void TF_ImprimeDocumento::Produz(QObject* sender)
{
    if (edtDocumento->text().trimmed().isEmpty()) {
        Messages::advertencia(u"Informe um modelo antes !!!"_s);
        return;
    }
    // The field may still have the focus with a new number in it, for instance when the output is
    // started by a shortcut. This brings the editors in line with the number before they are read.
    edtDocumentoExit();
    const qint64 id = Modelo();
    // A number typed over the field is checked against the user's groups as leaving it is.
    const auto modelo = DescricaoModeloVisivel(Banco(), id) ? LeModelo(Banco(), id) : std::nullopt;
    if (!modelo) {
        Messages::erro(u"Problemas ao buscar o modelo. Verifique o cadastro de modelos!"_s, kAdvertencia);
        return;
    }
    // Only B_Imprime prints; every other sender gives a preview.
    const bool imprimir = sender == B_Imprime;
    if (modelo->tipo == u"R") ProduzRelatorio(*modelo, imprimir);
    else ProduzOffice(*modelo, imprimir);
    CurrentReport.reset();   // it reads the row sources freed now
    LiberaFontesDados(this, Banco(), id);
}

void TF_ImprimeDocumento::ProduzRelatorio(const ModeloDocumento& modelo, bool imprimir)
{
    // A run that ended in an exception skipped the release at the end of Produz. Its objects would
    // still carry the names about to be given again, and a search by name could find the old ones.
    LiberaFontesDados(this, Banco(), modelo.id);
    CriaFontesDados(this, frame::DataModule_Library->Data_Base, modelo.id, true);
    // The order of these calls is fixed: the queries must exist to take the editors' values, and
    // must have them before RelatorioDoModelo opens the queries.
    AtribuiValoresParametros(this, Banco(), modelo.id, gbParametros);
    CurrentReport = RelatorioDoModelo(this, modelo);
    if (imprimir) CurrentReport->print();
    else CurrentReport->preview();
}

void TF_ImprimeDocumento::ProduzOffice(const ModeloDocumento& modelo, bool imprimir)
{
    if (DetectaSoftware() == u"NENHUM") {
        Messages::erro(u"Não existe nenhum Software necessário para visualizar o documento!\n"
                       u"Verifique a instalação do Microsoft Office ou OpenOffice"_s, kAdvertencia);
        return;
    }
    // The copies of the last run go first, because a new run of the same model writes under the
    // same names.
    FechaOffice();
    QString nome;
    try {
        // The name is checked before any query is built, so a refusal leaves nothing to undo.
        nome = NomeArquivoModelo(modelo.nomeArquivo);
    } catch (const platform::Error& e) {
        Messages::erro(QString::fromUtf8(e.what()), kAdvertencia);
        return;
    }
    const QString pasta = frame::PastaPrivadaUsuario();
    try {
        LiberaFontesDados(this, Banco(), modelo.id);
        CriaFontesDados(this, frame::DataModule_Library->Data_Base, modelo.id);
        AtribuiValoresParametros(this, Banco(), modelo.id, gbParametros);
        const QString arquivo = QDir(pasta).filePath(nome);
        QSaveFile f(arquivo);
        // A write shorter than the model counts as a failure. QSaveFile puts the new content in
        // place only at commit, so a failed write does not leave half a model under this name.
        if (!f.open(QIODevice::WriteOnly) || f.write(modelo.modelo) != modelo.modelo.size() || !f.commit())
            throw platform::Error(u"Não foi possível gravar %1: %2"_s.arg(arquivo, f.errorString()));
        // The list is set only when the whole merge succeeds; after a failure it stays empty, as
        // FechaOffice left it.
        DocOpenOffice = MesclaDocumento(this, Banco(), modelo.id, arquivo, pasta);
    } catch (const std::runtime_error& e) {
        // An Abort goes on to the caller without a message. Other failures become the warning
        // below and a normal return, so Produz still frees the sources.
        if (dynamic_cast<const platform::Abort*>(&e)) throw;
        Messages::advertencia(u"Não foi possível acessar o modelo do OpenOffice.\n"
                              u"Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!\n\n"_s
                              + QString::fromUtf8(e.what()));
        return;
    }
    if (!imprimir) {
        // The copies are kept because the program that shows them still needs the files. They go
        // at the next output, change of model or closing of the window.
        for (const QString& d : std::as_const(DocOpenOffice)) frame::AbreArquivo(d);
        Messages::aviso(u"Processo Concluído!"_s);
        return;
    }
    // A merge without rows leaves no document, so neither the printer choice nor the closing
    // message appears.
    if (!DocOpenOffice.isEmpty()) {
        platform::PrinterChoice escolha;
        // Where there are no print services nothing is asked and the run goes on with the default
        // PrinterChoice. A cancelled choice removes the copies, as nothing will use them.
        if (platform::PrintServices* servicos = platform::printServices(); servicos && !servicos->choosePrinter(escolha, false)) {
            FechaOffice();
            return;
        }
        // The call returns only after each document was handed over and its queue waited for, so
        // the copies can be removed at the end. Failures are shown together, and the closing
        // message follows them.
        const QStringList falhas = ImprimeDocumentos(DocOpenOffice, escolha, pasta, LimiteFilaImpressao());
        if (!falhas.isEmpty()) Messages::advertencia(falhas.join(u'\n'));
        Messages::aviso(u"Processo Concluído!"_s);
    }
    FechaOffice();
}

void TF_ImprimeDocumento::PreencheParametros(const QVariantMap& params)
{
    // Each value goes to the first editor of its name, in any case of letters, and a name without
    // an editor is ignored. Editors that params does not name keep what they show.
    for (auto it = params.begin(); it != params.end(); ++it) {
        for (QWidget* w : gbParametros->findChildren<QWidget*>()) {
            if (w->objectName().compare(it.key(), Qt::CaseInsensitive) != 0) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(platform::textOf(it.value()));
            else if (auto* d = qobject_cast<QDateEdit*>(w)) d->setDate(it.value().toDate());
            else if (auto* l = qobject_cast<QPlainTextEdit*>(w)) l->setPlainText(LinhasLista(it.value().toString()).join(u'\n'));
            else continue;
            break;
        }
    }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const QVariantMap& Params, QObject* Sender)
{
    edtDocumento->setText(QString::number(static_cast<qint64>(ID)));
    // The editors exist only after this call, so the values can be filled in only after it. A
    // number that is not visible to the user ends the method here with an Abort. The same number
    // as last time keeps its editors, together with the values that Params does not replace.
    edtDocumentoExit();
    PreencheParametros(Params);
    Produz(Sender ? Sender : B_Visualiza);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const QVariantMap& Params, QObject* Sender)
{
    edtDocumento->setText(QString::number(static_cast<qint64>(ID)));
    edtDocumentoExit();
    PreencheParametros(Params);
    // The sender decides what happens, as with the buttons; B_Imprime stands in only when the
    // caller gives none.
    Produz(Sender ? Sender : B_Imprime);
}

} // namespace tulva::fiscal_docs::models
