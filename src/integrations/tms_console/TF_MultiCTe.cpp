// The transport-management console's window.
#include "integrations/tms_console/TF_MultiCTe.h"

#include "integrations/tms_console/TF_MultiCTeMotivoCancelamento.h"

#include "frame/RegistraLog.h"
#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tulva::integrations::tms_console {

namespace {

// The grid's fields as Q_NotasFiscais gives them; SEL lives only here.
struct CampoGrade {
    // Key used twice: the constructor creates the dataset field under it and mostra looks it up in
    // each note's map, so both sides must spell it alike.
    const char* nome;
    // Also decides the field's size in the constructor: 200 for a String, 0 for the other types.
    platform::FieldType tipo;
};
// One table drives both the creation of the dataset's fields and the copying of each note in
// mostra. A grid column, or a field read by selecao or documentoPdf, needs its row here; the order
// of the rows does not matter to the copying, which goes by name.
const CampoGrade kCampos[] = {
    {"MODELO", platform::FieldType::String},         {"ESPECIE", platform::FieldType::String},
    {"SERIE", platform::FieldType::String},          {"NUMERO_DOCUMENTO", platform::FieldType::Float},
    {"SITUACAO_NOTA", platform::FieldType::String},  {"CODIGO_ENTIDADE_DEST", platform::FieldType::Float},
    {"NOME_DEST", platform::FieldType::String},      {"NUMERO_PEDIDO", platform::FieldType::Float},
    {"CTE_INTEGRADO", platform::FieldType::String},  {"SEL", platform::FieldType::Integer},
    {"CTE_NUMERO", platform::FieldType::Float},      {"DESCRICAO_CTE_SITUACAO", platform::FieldType::String},
    {"ID_NOTA_FISCAL", platform::FieldType::Float},  {"ID_ITEM_MULTICTE", platform::FieldType::Float},
    {"SITUACAO", platform::FieldType::String},       {"CTE_SITUACAO", platform::FieldType::String},
};


// A visible, read-only column. The title goes through UTF-8 because it may hold accents ("Série"),
// while field names are plain ASCII.
platform::GridColumn Coluna(const char* campo, const char* titulo, int largura)
{
    return {.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura, .readOnly = true};
}
// A column the grid carries without showing it: the ids and raw situation codes that stand beside
// the readable descriptions.
platform::GridColumn Oculta(const char* campo)
{
    return {.fieldName = QString::fromLatin1(campo), .readOnly = true, .visible = false};
}

} // namespace

// Builds the window without reading any data, because the opener sets SequencialRomaneio only
// after construction; the first search waits for FormShow. The dataset comes first, since the data
// source and the grid are built on it, and the button handlers are connected last, when every
// widget they touch exists.
TF_MultiCTe::TF_MultiCTe(platform::Connection& banco, QWidget* parent) : TF_Single_Form5(parent), banco_(banco)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_MultiCTe"));
    setWindowTitle(QStringLiteral("Multi CTe"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar Notas Fiscais"), B_Sair);

    Q_NotasFiscais = new platform::MemDataset(this);
    Q_NotasFiscais->setObjectName(QStringLiteral("Q_NotasFiscais"));
    // Text fields get a width of 200 and numeric ones 0, straight from the table above.
    for (const auto& c : kCampos) Q_NotasFiscais->addField(QString::fromLatin1(c.nome), c.tipo, c.tipo == platform::FieldType::String ? 200 : 0);
    // Opened while still empty, so that mostra can append rows and the grid has a live dataset to
    // attach to.
    Q_NotasFiscais->open();

    platform::FormBuilder ui(this);
    DS_NotasFiscais = ui.source(QStringLiteral("DS_NotasFiscais"), Q_NotasFiscais);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.nested(Arrange::Row);
    platform::Area cabecalho = topo.panel(QStringLiteral("pnlCabecalho"), Arrange::GridCaptionsAbove, platform::grow());
    lblRomaneio = cabecalho.display(QStringLiteral("lblRomaneio"), QStringLiteral("Romaneio"), at(1, 0));
    lblTransportador = cabecalho.display(QStringLiteral("lblTransportador"), QStringLiteral("Transportador"), at(1, 1));
    lblPlaca = cabecalho.display(QStringLiteral("lblPlaca"), QStringLiteral("Placa"), at(1, 2));
    lblSituacaoCarga = cabecalho.display(QStringLiteral("lblSituacaoCarga"), QStringLiteral("Sitação Carga"), at(1, 3));
    cabecalho.stretchColumn(1);
    platform::Area mdfe = topo.group(QStringLiteral("gbMDFe"), QStringLiteral("MDFe"), Arrange::GridCaptionsAbove);
    lblMDFeNumero = mdfe.display(QStringLiteral("lblMDFeNumero"), QStringLiteral("Número"), at(1, 0));
    lblMDFeSituacao = mdfe.display(QStringLiteral("lblMDFeSituacao"), QStringLiteral("Situação"), at(1, 1));

    // The grid as a whole is editable, but each column except SEL is read-only, so the tick box is
    // the one cell the user can change.
    grdNotasFiscais = corpo.grid(QStringLiteral("grdNotasFiscais"), DS_NotasFiscais, {}, platform::grow(3), platform::GridMode::Editable);
    // SEL is written as an aggregate of its own because it needs the check box and the immediate
    // post: a tick then reaches the dataset at once, where selecao and documentoPdf read it. The
    // four hidden columns stay at the end so they do not disturb the bands' counts.
    grdNotasFiscais->setColumns({
        Coluna("MODELO", "Mod.", 40),
        Coluna("ESPECIE", "Esp", 45),
        Coluna("SERIE", "Série", 45),
        Coluna("NUMERO_DOCUMENTO", "Documento", 80),
        Coluna("SITUACAO_NOTA", "Situação", 110),
        Coluna("CODIGO_ENTIDADE_DEST", "Destinatário", 80),
        Coluna("NOME_DEST", "Razão Social", 240),
        Coluna("NUMERO_PEDIDO", "Pedido", 70),
        Coluna("CTE_INTEGRADO", "Integrado", 65),
        {.fieldName = QStringLiteral("SEL"), .title = QString(), .width = 30, .check = true, .postAtOnce = true},
        Coluna("CTE_NUMERO", "CTe", 70),
        Coluna("DESCRICAO_CTE_SITUACAO", "Situação CTe", 110),
        Oculta("ID_NOTA_FISCAL"),
        Oculta("ID_ITEM_MULTICTE"),
        Oculta("SITUACAO"),
        Oculta("CTE_SITUACAO"),
    });
    // The numbers count visible columns from the left: 8 from MODELO to NUMERO_PEDIDO, then 4 from
    // CTE_INTEGRADO to DESCRICAO_CTE_SITUACAO, 12 in all. Adding, hiding or moving a visible
    // column means adjusting these counts.
    grdNotasFiscais->setBands({{QStringLiteral("Notas Fiscais Emitidas"), 8}, {QStringLiteral("MultiCTe"), 4}});

    platform::Area selecao = corpo.nested(Arrange::Row);
    b_SelecionarTodos = selecao.button(QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"), {},
                                       QStringLiteral("Selecionar todas as notas"));
    b_DesmarcarTodos = selecao.button(QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), {},
                                      QStringLiteral("Desmarcar todas as notas"));
    b_InverterSelecao = selecao.button(QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"), {},
                                       QStringLiteral("Inverter a seleção das notas"));
    selecao.stretch();

    platform::Area grupos = corpo.nested(Arrange::Row);
    platform::Area operacoes = grupos.group(QStringLiteral("gbOperacoes"), QStringLiteral("Operações"), Arrange::Row);
    btnEnviarNFe = operacoes.button(QStringLiteral("btnEnviarNFe"), QStringLiteral("Envia"));
    btnResolveNFe = operacoes.button(QStringLiteral("btnResolveNFe"), QStringLiteral("Resolve"));
    btnCancelaNFe = operacoes.button(QStringLiteral("btnCancelaNFe"), QStringLiteral("Cancela"));
    platform::Area cte = grupos.group(QStringLiteral("gbCTe"), QStringLiteral("CTe"), Arrange::Row);
    btnVisualizaCTe = cte.button(QStringLiteral("btnVisualizaCTe"), QStringLiteral("Visualizar"));
    btnImprimeCTe = cte.button(QStringLiteral("btnImprimeCTe"), QStringLiteral("Imprimir"));
    platform::Area mdfeBotoes = grupos.group(QStringLiteral("gbMDFeBotoes"), QStringLiteral("MDFe"), Arrange::Row);
    btnVisualizaMDFe = mdfeBotoes.button(QStringLiteral("btnVisualizaMDFe"), QStringLiteral("Visualizar"));
    btnImprimeMDFe = mdfeBotoes.button(QStringLiteral("btnImprimeMDFe"), QStringLiteral("Imprimir"));
    grupos.stretch();
    // The PDF buttons follow the documents' situations (mostra).
    for (QPushButton* b : {btnVisualizaCTe, btnImprimeCTe, btnVisualizaMDFe, btnImprimeMDFe}) b->setToolTip({});

    platform::Area progresso = corpo.group(QStringLiteral("gbProgresso"), QStringLiteral("Progresso"), Arrange::Column, platform::grow(2));
    RichProgresso = progresso.make<QTextEdit>(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);

    // Each handler is a lambda over this that calls the public method of the same name, so code
    // that calls the method directly follows the same path as a click.
    ui.on(B_Localiza, [this] { B_LocalizaClick(); });
    ui.on(b_SelecionarTodos, [this] { b_SelecionarTodosClick(); });
    ui.on(b_DesmarcarTodos, [this] { b_DesmarcarTodosClick(); });
    ui.on(b_InverterSelecao, [this] { b_InverterSelecaoClick(); });
    ui.on(btnEnviarNFe, [this] { btnEnviarNFeClick(); });
    ui.on(btnResolveNFe, [this] { btnResolveNFeClick(); });
    ui.on(btnCancelaNFe, [this] { btnCancelaNFeClick(); });
    ui.on(btnVisualizaCTe, [this] { btnVisualizaCTeClick(); });
    ui.on(btnImprimeCTe, [this] { btnImprimeCTeClick(); });
    ui.on(btnVisualizaMDFe, [this] { btnVisualizaMDFeClick(); });
    ui.on(btnImprimeMDFe, [this] { btnImprimeMDFeClick(); });
    resize(1040, 600);
}

TF_MultiCTe::~TF_MultiCTe() = default;

// The first search runs here and not in the constructor, since by now the opener has set
// SequencialRomaneio.
void TF_MultiCTe::FormShow() { B_LocalizaClick(); }

void TF_MultiCTe::exibirLog(const QString& texto, const QColor& cor)
{
    frame::RegistraLog(RichProgresso, texto, cor);
    QCoreApplication::processEvents(); // the pane repaints during a long send
}

void TF_MultiCTe::B_LocalizaClick()
{
    // Created at the first search and kept for the window's life, so later searches and operations
    // work on the same object. The callback lets the console write to the progress pane without
    // knowing the window.
    if (!console_)
        console_ = std::make_unique<EnvioMultiCTe>(banco_, SequencialRomaneio,
                                                   [this](const QString& t, const QColor& c) { exibirLog(t, c); });
    console_->donoImportacao = this;
    console_->Localiza();
    // Localiza refreshes the console's state only; the window shows nothing new until mostra
    // copies it over.
    mostra();
}

// Copies the console's state (notes, header, button state) into the widgets. It must follow every
// console call that refreshes that state, and it discards ticks the user has made since the last
// read.
void TF_MultiCTe::mostra()
{
    // The grid holds the notes as last read, their ticks the query's defaults.
    Q_NotasFiscais->disableControls();
    // Emptied before the refill; without it each refresh would append the notes below the earlier
    // ones.
    Q_NotasFiscais->emptyTable();
    for (const QVariantMap& nota : console_->notas()) {
        Q_NotasFiscais->append();
        for (const auto& c : kCampos) {
            const QString nome = QString::fromLatin1(c.nome);
            // A name absent from the note's map yields an invalid QVariant, so the field is set to
            // no value and the copy goes on.
            Q_NotasFiscais->field(nome).setValue(nota.value(nome));
        }
        Q_NotasFiscais->post();
    }
    Q_NotasFiscais->first();
    Q_NotasFiscais->enableControls();
    // Without a header the labels and buttons keep what they showed before; only the grid has been
    // refreshed by this point.
    if (!console_->temCabecalho()) return;
    const QVariantMap& cab = console_->cabecalho();
    const auto texto = [&cab](const char* campo) { return cab.value(QString::fromLatin1(campo)).toString(); };
    // Formatted with no decimals because the number is held as a double: 1234567 shows as
    // "1234567", where the default format of six significant digits would give "1.23457e+06". A
    // missing value shows as "0".
    lblRomaneio->setText(QString::number(cab.value(QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble(), 'f', 0));
    lblTransportador->setText(texto("DESCRICAO_TRANSPORTADOR"));
    lblPlaca->setText(texto("PLACA_VEICULO"));
    lblSituacaoCarga->setText(texto("DESCR_SIT_CARGA_MULTICTE"));
    lblMDFeNumero->setText(texto("MDFE_DESCRICAO_NUMERO"));
    lblMDFeSituacao->setText(texto("MDFE_DESCRICAO_SITUACAO"));
    // The send button changes only its caption here; the other operation buttons are switched on
    // and off by the console's state.
    btnEnviarNFe->setText(console_->botoes().legendaEnvio);
    btnResolveNFe->setEnabled(console_->botoes().resolve);
    btnCancelaNFe->setEnabled(console_->botoes().cancela);
    // More than appearance: documentoPdf refuses to run while its button is disabled, so these two
    // loops also decide whether the PDF methods do anything.
    for (QPushButton* b : {btnVisualizaCTe, btnImprimeCTe}) b->setEnabled(console_->botoes().cte);
    for (QPushButton* b : {btnVisualizaMDFe, btnImprimeMDFe}) b->setEnabled(console_->botoes().mdfe);
}

// Takes a snapshot of the whole grid, ticked or not, in row order. Rows are read by index, so the
// current record is not used. The selection rules work on this copy, and aplicaSelecao writes
// their outcome back.
QVector<NotaSelecao> TF_MultiCTe::selecao() const
{
    QVector<NotaSelecao> notas;
    const platform::Field& id = Q_NotasFiscais->field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& situacao = Q_NotasFiscais->field(QStringLiteral("SITUACAO"));
    const platform::Field& sel = Q_NotasFiscais->field(QStringLiteral("SEL"));
    for (int i = 0; i < Q_NotasFiscais->recordCount(); ++i)
        notas.push_back({qint64(Q_NotasFiscais->valueAt(i, id).toDouble()), Q_NotasFiscais->valueAt(i, situacao).toString(),
                         Q_NotasFiscais->valueAt(i, sel).toInt()});
    return notas;
}

// The counterpart of selecao: writes the ticks of a changed copy back into the dataset, touching
// only the rows whose tick differs.
void TF_MultiCTe::aplicaSelecao(const QVector<NotaSelecao>& notas)
{
    // Each note found by its id, as the grid shows it; the grid repaints once at the end.
    Q_NotasFiscais->disableControls();
    // Turns the controls back on in its destructor, so the grid does not stay frozen if locate,
    // edit or post throws. On the normal path it runs after the final first(), which keeps the
    // cursor's movement hidden too.
    struct Retoma {
        platform::Dataset* d;
        ~Retoma() { d->enableControls(); }
    } retoma{Q_NotasFiscais};
    for (const NotaSelecao& n : notas) {
        // A note no longer in the grid is skipped. The id is searched as a double because the
        // field is a Float.
        if (!Q_NotasFiscais->locate(QStringLiteral("ID_NOTA_FISCAL"), double(n.idNotaFiscal))) continue;
        // An unchanged row is left alone, which spares an edit and a post: with 100 notes of which
        // 3 change, only 3 rows are written.
        if (Q_NotasFiscais->field(QStringLiteral("SEL")).asInteger() == n.sel) continue;
        Q_NotasFiscais->edit();
        Q_NotasFiscais->field(QStringLiteral("SEL")).setValue(n.sel);
        Q_NotasFiscais->post();
    }
    Q_NotasFiscais->first();
}

void TF_MultiCTe::MarcaTodos(int valor)
{
    B_LocalizaClick(); // the ticks go back to the query's defaults
    QVector<NotaSelecao> notas = selecao();
    // Stays false both when no question is asked and when the user answers No; only an explicit
    // Yes sets it.
    bool cinquenta = false;
    // The rule decides from the number of notes and the requested value whether the question is
    // needed; otherwise the dialog does not appear.
    if (PerguntaCinquenta(int(notas.size()), valor))
        cinquenta = platform::Messages::show({.kind = platform::MessageKind::Padrao,
                                              .text = QString::fromUtf8(kPerguntaCinquenta),
                                              .icon = QMessageBox::Question,
                                              .buttons = QMessageBox::Yes | QMessageBox::No,
                                              .caption = QStringLiteral("Atenção")}) == QMessageBox::Yes;
    // The namespace is spelled out because inside the class the plain name finds the member
    // MarcaTodos(int), which hides the free function.
    tms_console::MarcaTodos(notas, valor, cinquenta);
    aplicaSelecao(notas);
}

// Unlike MarcaTodos it does not search again: it inverts the ticks as they stand in the grid,
// including those set by hand.
void TF_MultiCTe::b_InverterSelecaoClick()
{
    QVector<NotaSelecao> notas = selecao();
    InverteSelecao(notas);
    aplicaSelecao(notas);
}

// Counts over a fresh snapshot of the grid; the qualified name is needed here as well, since the
// member hides the free function.
int TF_MultiCTe::QuantidadeSelecionados() const { return tms_console::QuantidadeSelecionados(selecao()); }

void TF_MultiCTe::btnEnviarNFeClick()
{
    RichProgresso->clear(); // each send shows only its own lines
    // Covers a call before the window was shown, when FormShow has not yet created the console.
    if (!console_) B_LocalizaClick();
    console_->EnviaCarga(); // ends with the refresh
    mostra();
}

// The common path of the four PDF buttons. It gathers the grid's rows and the load's platform id,
// hands them to ImprimeVisualizaDocumento and turns any std::exception into lines of the progress
// pane, so such a failure does not leave the click handler.
void TF_MultiCTe::documentoPdf(QPushButton* botao, AcaoPdf acao, DocumentoPdf tipo, const QString& erro)
{
    // The methods are public and can be called without a click, so the button's state is checked
    // here too.
    if (!botao->isEnabled() || !console_) return;
    QVector<LinhaPdfCTe> grade;
    const platform::Field& sel = Q_NotasFiscais->field(QStringLiteral("SEL"));
    const platform::Field& numero = Q_NotasFiscais->field(QStringLiteral("CTE_NUMERO"));
    const platform::Field& item = Q_NotasFiscais->field(QStringLiteral("ID_ITEM_MULTICTE"));
    // All rows are passed, each with its tick; this loop filters nothing.
    for (int i = 0; i < Q_NotasFiscais->recordCount(); ++i)
        grade.push_back({Q_NotasFiscais->valueAt(i, sel).toInt(), Q_NotasFiscais->valueAt(i, numero).toDouble(),
                         Q_NotasFiscais->valueAt(i, item).toDouble()});
    try {
        // A header without ID_ROMANEIO_MULTICTE gives 0 here, because an absent value converts to
        // 0.
        ImprimeVisualizaDocumento(banco_, acao, tipo, grade,
                                  console_->cabecalho().value(QStringLiteral("ID_ROMANEIO_MULTICTE")).toDouble());
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), Qt::black);
        // The caller's text ends in an open parenthesis, closed here after the message: "Erro ao
        // Imprimir CTe. (", then the error on its own line, then ")". The blank line before it
        // separates it from earlier output.
        exibirLog(erro + QStringLiteral("\n") + QString::fromUtf8(e.what()) + QStringLiteral("\n)"), QColor(0xFF, 0, 0));
    }
}

void TF_MultiCTe::btnVisualizaCTeClick()
{
    documentoPdf(btnVisualizaCTe, AcaoPdf::Visualizar, DocumentoPdf::CTe, QStringLiteral("Erro ao Visualizar CTe. ("));
}
void TF_MultiCTe::btnImprimeCTeClick()
{
    documentoPdf(btnImprimeCTe, AcaoPdf::Imprimir, DocumentoPdf::CTe, QStringLiteral("Erro ao Imprimir CTe. ("));
}
void TF_MultiCTe::btnVisualizaMDFeClick()
{
    documentoPdf(btnVisualizaMDFe, AcaoPdf::Visualizar, DocumentoPdf::MDFe, QStringLiteral("Erro ao Visualizar MDFe. ("));
}
void TF_MultiCTe::btnImprimeMDFeClick()
{
    documentoPdf(btnImprimeMDFe, AcaoPdf::Imprimir, DocumentoPdf::MDFe, QStringLiteral("Erro ao Imprimir MDFe. ("));
}

} // namespace tulva::integrations::tms_console

namespace tulva::integrations::tms_console {

void TF_MultiCTe::btnResolveNFeClick()
{
    if (!console_) B_LocalizaClick();
    // Checked after the possible search, because the button state comes from the console. It
    // guards calls that do not come through the button.
    if (!console_->botoes().resolve) return;
    console_->ResolveCarga(); // ends with the state and the refresh
    mostra();
}

void TF_MultiCTe::btnCancelaNFeClick()
{
    if (!console_) B_LocalizaClick();
    // Tested before the dialog opens, so the user is not asked for a reason when the load cannot
    // be cancelled.
    if (!console_->botoes().cancela) return;
    TF_MultiCTeMotivoCancelamento dialogo(this);
    // Stays unset when the dialog is left without confirming. That differs from an empty text and
    // is passed on as such: CancelaCarga is called in both cases and receives the difference.
    std::optional<QString> motivo;
    if (platform::Dialogs::exec(dialogo) == QDialog::Accepted) motivo = dialogo.motivo();
    // The database user is looked up only when there is a reason; otherwise an empty name goes
    // along.
    console_->CancelaCarga(motivo, motivo ? frame::UsuarioBanco(banco_) : QString()); // ends with the state and the refresh
    mostra();
}

} // namespace tulva::integrations::tms_console
