// The frame of both romaneio windows: the offered orders, the romaneio being built, their buttons.
#include "orders/shipping/JanelaRomaneio.h"

#include "orders/ColunaLeitura.h"
#include "orders/shipping/TF_DigitacaoPedidoSelecionaRomaneio.h"

#include "fiscal_docs/lookups/TF_ConsultaClienteSefaz.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/JitOff.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

namespace {

// Used both as the offered grid's tooltip and as the error shown when ">" or "<" is clicked with
// no row selected, so the wording has to suit both.
const char* const kMsgSelecione = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";

// The connection is looked up through the data module on each call and not kept, so
// DataModule_Library must exist whenever a method of this window touches the database.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// Joins order keys for a message. Format 'f' with no decimals matters: the default format keeps
// six significant digits, so 1234567 would read "1.23457e+06". With it, {1234567, 42} gives
// "1234567, 42".
QString Chaves(const std::vector<double>& pedidos)
{
    QStringList s;
    for (double p : pedidos) s << QString::number(p, 'f', 0);
    return s.join(u", "_s);
}

// VALOR_TOTAL ",0.00" and PESO_TOTAL_PEDIDO "###,###0.000" in both lists.
void Formatos(platform::Query& q)
{
    // A field the dataset does not have is skipped, so one helper serves both lists. The callers
    // run it after each open or re-sort, once the fields are there to be found.
    if (platform::Field* f = q.findField(u"VALOR_TOTAL"_s)) f->displayFormat = u",0.00"_s;
    if (platform::Field* f = q.findField(u"PESO_TOTAL_PEDIDO"_s)) f->displayFormat = u"###,###0.000"_s;
}

// Binds just the values whose names the current statement uses, ignoring case. AbrePedidos can
// therefore pass one full list of values whichever of the four statements is set, without binding
// a name the statement lacks.
void BindPresentes(platform::Query& q, const platform::Params& valores)
{
    const QStringList nomes = q.paramNames();
    for (const auto& p : valores.items())
        if (nomes.contains(p.name, Qt::CaseInsensitive)) q.bind(p.name, p.value);
}

} // namespace

// Builds the whole window for either variant but opens no list: the rights, the statement and the
// rows come later, in FormShow. The queries are created before the grids because each grid takes
// its source from one of them.
JanelaRomaneio::JanelaRomaneio(Variante v, ContextoListaPedidos c, QWidget* parent)
    : TF_Single_Form5(parent), variante(v), contexto(std::move(c))
{
    // This flag settles the differences between the two windows: titles, column sets, the "meus
    // Pedidos" box and sorting on the romaneio grid. A column added to one list usually has to be
    // considered for both branches.
    const bool simples = variante == Variante::Romaneio;
    setObjectName(simples ? u"F_AdicionaPedidoRomaneio"_s : u"F_AdicionaPedidoRomaneioCarregamento"_s);
    setWindowTitle(simples ? u"Adiciona Pedido ao Romaneio"_s : u"-"_s);
    // One statement for each pair of grouping (team or region) and delivery-date filter (off or
    // on). They are built once here, and sqlAtual picks among them.
    Q_PedidosEquipe = SqlPedidosOferecidos(variante, Modo::Equipe, false);
    Q_PedidosRegiao = SqlPedidosOferecidos(variante, Modo::Regiao, false);
    Q_PedidoEquipeFiltroData = SqlPedidosOferecidos(variante, Modo::Equipe, true);
    Q_PedidoRegiaoFiltroData = SqlPedidosOferecidos(variante, Modo::Regiao, true);

    b_enviar = AdicionaBotao(u"b_enviar"_s, u"&Enviar Expedição"_s, u"Enviar Expedição"_s, B_Sair);
    b_Romaneio = AdicionaBotao(u"b_Romaneio"_s, u"Romaneio"_s, u"Romaneio"_s, B_Sair);

    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Pedidos = ui.query(u"Q_Pedidos"_s);
    Q_Pedido_Romaneio = ui.query(u"Q_Pedido_Romaneio"_s, SqlPedidoRomaneio(variante));

    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::Area filtros = corpo.panel(u"pnlFiltros"_s, platform::Arrange::Row);
    // Created in the simple window only. In the loading-order window the pointer has no widget
    // behind it, which is why its later uses test it first.
    if (simples) chkMeusPedidos = filtros.check(u"chkMeusPedidos"_s, u"Visualizar Somente  meus Pedidos"_s);
    CHK_FiltroData = filtros.check(u"CHK_FiltroData"_s, u"Data Entrega"_s);
    DataInicialFiltro = filtros.date(u"DataInicialFiltro"_s);
    DataFinalFiltro = filtros.date(u"DataFinalFiltro"_s);
    B_Filtrar = filtros.button(u"B_Filtrar"_s, u"Filtrar"_s);
    for (QDateEdit* d : {DataInicialFiltro, DataFinalFiltro}) {
        // The smallest date stands for "no date" and shows blank.
        d->setMinimumDate(QDate(1752, 9, 14));
        // Qt shows the special text when the value equals the minimum, and an empty string would
        // switch that feature off, hence the single space.
        d->setSpecialValueText(u" "_s);
    }
    platform::Area nome = filtros.group(u"rdgNomeSocialRazaoSocial"_s, u"Identificar clientes por"_s, platform::Arrange::Row);
    rbFantasia = nome.radio(u"rbFantasia"_s, u"Nome Fantasia"_s);
    rbRazaoSocial = nome.radio(u"rbRazaoSocial"_s, u"Razão Social"_s);
    rbFantasia->setChecked(true);
    filtros.stretch();

    platform::Area listas = corpo.panel(u"pnlListas"_s, platform::Arrange::Row, platform::grow());
    platform::Area pedidos = listas.group(u"gbPedidos"_s, u"Pedidos"_s, platform::Arrange::Column, platform::grow());
    const auto col = [](const char* campo, const char* titulo, int largura) {
        return ColunaLeitura(campo, titulo, largura);
    };
    QList<platform::GridColumn> oferecidos = {col("NUMERO_PEDIDO", "Pedido", 60)};
    if (simples) oferecidos << col("DATA_EMISSAO", "Emissão", 80) << col("DATA_ENTREGA", "Entrega", 80);
    else oferecidos << col("DATA_ENTREGA", "Entrega", 80) << col("DATA_EMISSAO", "Emissão", 80);
    oferecidos << col("VALOR_TOTAL", "Valor", 80) << col("CODIGO_CLIENTE", "Código", 60)
               << col("FANTASIA", "Nome Fantasia", 160) << col("LOCAL_ENTREGA", "Local de Entrega", 200)
               << (simples ? col("CODIGO_MODALIDADE_FRETE", "Frete", 40) : col("FRETE", "Frete", 40)) << col("CEP", "CEP", 70)
               << col("CIDADE", "Cidade", 100) << col("UF", "UF", 30) << col("BAIRRO", "Bairro", 100);
    if (simples) oferecidos << col("DESCRICAO_COMPOSICAO", "Tipo Comissão", 90);
    oferecidos << col("DATA_ENTREGA", "Previsão Embarque", 90) << col("PESO_TOTAL_PEDIDO", "Peso Pedido", 80);
    DBGrid1 = pedidos.grid(u"DBGrid1"_s, ui.source(u"DS_Pedidos"_s, Q_Pedidos), oferecidos, platform::grow(), platform::GridMode::Rows);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setToolTip(QString::fromUtf8(kMsgSelecione));

    platform::Area botoes = listas.panel(u"pnlBotoes"_s, platform::Arrange::Column);
    botoes.stretch();
    b_Adiciona_Todos = botoes.button(u"b_Adiciona_Todos"_s, u">>"_s);
    b_Adiciona = botoes.button(u"b_Adiciona"_s, u">"_s);
    b_Remove = botoes.button(u"b_Remove"_s, u"<"_s);
    b_Remove_Todos = botoes.button(u"b_Remove_Todos"_s, u"<<"_s);
    botoes.stretch();

    platform::Area direita = listas.nested(platform::Arrange::Column, platform::grow());
    platform::Area gb = direita.group(u"gbRomaneio"_s, u"Romaneio"_s, platform::Arrange::Column, platform::grow());
    // The group box itself is kept because its title carries the number of the romaneio on screen;
    // fechaRomaneio puts the plain title back.
    gbRomaneio = gb.as<QGroupBox>();
    QList<platform::GridColumn> noRomaneio = {col("ORDEM_CARREGAMENTO", "Ord.", 40), col("NUMERO_PEDIDO", "Pedido", 60),
                                              col("DATA_EMISSAO", "Emissão", 80), col("VALOR_TOTAL", "Valor", 80),
                                              col("CODIGO_CLIENTE", "Código", 60), col("FANTASIA", "Nome Fantasia Cliente", 160),
                                              col("LOCAL_ENTREGA", "Local de Entrega", 200),
                                              simples ? col("CODIGO_MODALIDADE_FRETE", "Frete", 40) : col("FRETE", "Frete", 40)};
    if (simples) noRomaneio << col("DATA_ENTREGA", "Previsão Embarque", 90) << col("CIDADE", "Cidade", 100) << col("UF", "UF", 30) << col("BAIRRO", "Bairro", 100);
    else noRomaneio << col("CIDADE", "Cidade", 100) << col("UF", "UF", 30) << col("BAIRRO", "Bairro", 100) << col("DATA_ENTREGA", "Previsão Embarque", 90);
    noRomaneio << col("PESO_TOTAL_PEDIDO", "Peso Pedido", 80);
    DBGrid2 = gb.grid(u"DBGrid2"_s, ui.source(u"DS_Pedido_Romaneio"_s, Q_Pedido_Romaneio), noRomaneio, platform::grow(),
                      platform::GridMode::Rows);
    DBGrid2->setMultiSelect(true);
    platform::Area totais = gb.panel(u"pnlTotais"_s, platform::Arrange::Row);
    lblQuantidade = totais.display(u"lblQuantidade"_s, u"Quantidade Pedidos"_s);
    lblPeso = totais.display(u"lblPeso"_s, u"Peso"_s);
    totais.stretch();
    Observacoes = direita.make<QPlainTextEdit>(u"Observacoes"_s, u"Observações"_s);
    Observacoes->setMaximumHeight(60);
    platform::Area setas = listas.panel(u"pnlSetas"_s, platform::Arrange::Column);
    setas.stretch();
    b_Sobe = setas.button(u"b_Sobe"_s, u"\u2191"_s);
    b_Desce = setas.button(u"b_Desce"_s, u"\u2193"_s);
    setas.stretch();

    ui.on(b_Adiciona, [this] { b_AdicionaClick(); });
    ui.on(b_Adiciona_Todos, [this] { b_Adiciona_TodosClick(); });
    ui.on(b_Remove, [this] { b_RemoveClick(); });
    ui.on(b_Remove_Todos, [this] { b_Remove_TodosClick(); });
    ui.on(b_Sobe, [this] { b_SobeClick(); });
    ui.on(b_Desce, [this] { b_DesceClick(); });
    ui.on(b_enviar, [this] { b_EnviarClick(); });
    ui.on(B_Filtrar, [this] { B_FiltrarClick(); });
    ui.on(b_Romaneio, [this] {
        // The user's romaneios not sent yet.
        QVariant escolhido;
        frame::TF_PesquisaGlobal5 pesquisa(this);
        pesquisa.Open(u"SELECT "_s + Prg(variante) + u" sequencial_romaneio AS \"Romaneio\", data AS \"Data\" FROM tulva_ven.romaneio"
                      " WHERE usuario_visto = tulva.usuario_banco() AND coalesce(expedido, 0) = 0"_s,
                      1, escolhido, u"Romaneio"_s, frame::pgWordSearch, 1, 1);
        // The variable stays null when nothing was picked, and the window is then left as it was.
        // A picked number still has to pass the routing check in DefineRomaneio.
        if (escolhido.isNull()) return;
        DefineRomaneio(escolhido.toDouble());
    });
    if (chkMeusPedidos) ui.on(chkMeusPedidos, &QCheckBox::clicked, [this](bool) { chkMeusPedidosClick(); });
    ui.on(CHK_FiltroData, &QCheckBox::clicked, [this](bool marcado) {
        // Ticked: both dates today; cleared: both dates empty.
        const QDate dia = marcado ? QDate::currentDate() : DataInicialFiltro->minimumDate();
        DataInicialFiltro->setDate(dia);
        DataFinalFiltro->setDate(dia);
        DataInicialFiltro->setEnabled(marcado);
        DataFinalFiltro->setEnabled(marcado);
        B_Filtrar->setEnabled(marcado);
    });
    // One connection is enough for the pair: the radio buttons exclude each other, so
    // rbRazaoSocial toggles whichever of the two is clicked.
    ui.on(rbRazaoSocial, &QRadioButton::toggled, [this](bool) { AplicaNomeCliente(); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this](const QModelIndex&) { b_AdicionaClick(); });
    // `CliqueTitulo`: the list re-read ordered by the clicked column's field under the hourglass
    // (a failure puts the previous statement back), then its formats and buttons as after any open.
    const auto ordena = [this](platform::DBGrid& g, int coluna) {
        {
            // The inner block ends this guard as soon as the re-read is over; the formats and
            // button states below work on rows already fetched and on cached values.
            platform::JitOff jit(banco());
            frame::OrdenaPorColuna(g, coluna);
        }
        if (&g == DBGrid1) {
            Formatos(*Q_Pedidos);
            AtualizaBotoesAdicao();
        } else {
            Formatos(*Q_Pedido_Romaneio);
            AtualizaBotoes();
        }
    };
    DBGrid1->onTitleClick = ordena;
    // Sorting by title is offered on the romaneio grid of the loading-order window only. In the
    // simple window its titles have no handler.
    if (!simples) DBGrid2->onTitleClick = ordena;
    // The arrows and the remove buttons depend on the current row (its ORDEM_CARREGAMENTO and
    // QDTE_EXPEDIDO), so they are worked out again whenever the row changes.
    ui.on(DBGrid2->gridModel(), &platform::DatasetModel::currentRowChanged, [this](int) { AtualizaBotoes(); });

    // With no romaneio yet there is nothing to send or remove. FormShow decides on b_Romaneio
    // afterwards, through AtualizaBotaoRomaneio.
    for (QPushButton* b : {b_enviar, b_Remove_Todos, b_Remove, b_Romaneio}) b->setEnabled(false);
    EscondeBotao(b_Romaneio);
    DataInicialFiltro->setEnabled(false);
    DataFinalFiltro->setEnabled(false);
    B_Filtrar->setEnabled(false);
    lblQuantidade->setText(u"0"_s);
    lblPeso->setText(u"0.000"_s);
    setWindowState(Qt::WindowMaximized);
}

JanelaRomaneio::~JanelaRomaneio() = default;

// Only the filter "R" means region; any other value falls to the team statements. For example, "R"
// with filtroEntrega_ set gives Q_PedidoRegiaoFiltroData. Changing the filter has no effect until
// the result is passed to setSql.
QString JanelaRomaneio::sqlAtual() const
{
    const bool equipe = contexto.filtro != u"R";
    if (filtroEntrega_) return equipe ? Q_PedidoEquipeFiltroData : Q_PedidoRegiaoFiltroData;
    return equipe ? Q_PedidosEquipe : Q_PedidosRegiao;
}

// The order counts: the rights come first because they set the check box, and AbrePedidos binds
// that box's state into the statement chosen just before. A user without a row in funcionario
// keeps the values the members already hold.
void JanelaRomaneio::FormShow()
{
    TF_Single_Form5::FormShow();
    existe_romaneio = 0;
    // The user's rights, by the login itself (a LIKE would let "A_B" match "AXB").
    const platform::Result d = banco().exec(uR"(
        SELECT coalesce(alterar_pedidos, 0), coalesce(visualiza_pedidos_usuario, 0), coalesce(permite_alterar_rom_integrado, 0)
          FROM tulva_rh.funcionario WHERE username = tulva.usuario_banco())"_s);
    if (d.rowCount() > 0) {
        alterarPedidos = d.value(0, 0).toInt();
        visualizaPedidosUsuario = d.value(0, 1).toInt();
        permiteAlterarRomIntegrado = d.value(0, 2).toInt();
    }
    Q_Pedidos->setSql(sqlAtual());
    // A right of 1 ticks the box and locks it, so such a user cannot untick it to see other users'
    // orders. Any other value leaves it unticked and free.
    if (chkMeusPedidos) {
        chkMeusPedidos->setChecked(visualizaPedidosUsuario == 1);
        chkMeusPedidos->setEnabled(visualizaPedidosUsuario != 1);
    }
    AbrePedidos();
    AtualizaBotaoRomaneio();
    AplicaNomeCliente();
}

// Re-reads the offered list with the current filters. It does not choose the statement: whoever
// changes the mode or the delivery filter must call setSql first. It ends by refreshing ">" and
// ">>", since the row count may have changed.
void JanelaRomaneio::AbrePedidos()
{
    platform::JitOff jit(banco());
    Q_Pedidos->close();
    // Orders handed over by the list are shown whatever their emission date.
    const bool filtrarData = !banco().scalar(u"SELECT EXISTS (SELECT 1 FROM tulva.clausula_in WHERE chave = 2)"_s).toBool();
    // FILTRAR_DATA becomes 0 as soon as one row with chave 2 exists, and 1 otherwise. The region
    // is sent as a number, so " 12 " binds 12 and text that is not a number binds 0.
    BindPresentes(*Q_Pedidos, {{u"CODIGO_EMPRESA"_s, contexto.empresa},
                               {u"DATA"_s, contexto.data},
                               {u"DATA_FINAL"_s, contexto.dataFinal},
                               {u"CODIGO_EQUIPE_VENDA"_s, contexto.equipe.trimmed()},
                               {u"SEQUENCIAL_REGIAO_VENDA"_s, contexto.regiao.trimmed().toInt()},
                               {u"FILTRAR_DATA"_s, filtrarData ? 1 : 0},
                               {u"VISUALIZA_PEDIDOS_USUARIO"_s, chkMeusPedidos && chkMeusPedidos->isChecked() ? 1 : 0},
                               {u"DATA_INICIAL_FILTRO"_s, DataInicialFiltro->date()},
                               {u"DATA_FINAL_FILTRO"_s, DataFinalFiltro->date()}});
    Q_Pedidos->open();
    Formatos(*Q_Pedidos);
    AtualizaBotoesAdicao();
}

// Enables ">" and ">>" when there are rows to add and the romaneio on screen accepts changes. With
// no romaneio on screen the routing state is ignored; one picked later is checked in
// GeraOuSelecionaRomaneio.
void JanelaRomaneio::AtualizaBotoesAdicao()
{
    const bool linhas = Q_Pedidos->active() && Q_Pedidos->recordCount() > 0;
    // A routed romaneio on screen keeps ">" and ">>" locked whatever the offered list holds.
    const bool liberado = !temRomaneio() || BotoesRoteirizacaoHabilitados(roteirizado_, permiteAlterarRomIntegrado);
    b_Adiciona->setEnabled(linhas && liberado);
    b_Adiciona_Todos->setEnabled(linhas && liberado);
}

// Reloads the romaneio's list together with the two values the buttons depend on. Both are reset
// before the early return, so the state of an earlier romaneio cannot linger once none is on
// screen. The weight is not refreshed here: callers that need it run atualizaTotais.
void JanelaRomaneio::AbreRomaneio()
{
    platform::JitOff jit(banco());
    Q_Pedido_Romaneio->close();
    roteirizado_ = false;
    maiorOrdem_ = 0;
    if (!temRomaneio()) {
        AtualizaBotoes();
        return;
    }
    // Read once per open: the buttons follow every scroll of the list without a query each.
    roteirizado_ = RomaneioRoteirizado(banco(), romaneio());
    maiorOrdem_ = MaiorOrdemCarregamento(banco(), romaneio());
    // The list is opened only after roteirizado_ and maiorOrdem_ are filled, because
    // AtualizaBotoes reads both whenever the current row changes.
    Q_Pedido_Romaneio->bind(u"SEQUENCIAL_ROMANEIO"_s, romaneio()).bind(u"CODIGO_EMPRESA"_s, contexto.empresa).open();
    Formatos(*Q_Pedido_Romaneio);
    const bool linhas = Q_Pedido_Romaneio->recordCount() > 0;
    // The count is a column repeated in the rows, so an empty list has no row to read it from and
    // needs the explicit "0".
    lblQuantidade->setText(linhas ? Q_Pedido_Romaneio->field(u"QUANTIDADE_REGISTROS"_s).asString() : u"0"_s);
    // In the loading-order window the exit button follows the rows on every reload. The simple
    // window sets it in adiciona, DefineRomaneio and fechaRomaneio instead.
    if (variante == Variante::Carregamento) B_Sair->setEnabled(!linhas);
    AtualizaBotoes();
}

// Asks the database again on each call, as sending, creating or deleting a romaneio changes the
// answer. The button is hidden as well as disabled when no open romaneio exists.
void JanelaRomaneio::AtualizaBotaoRomaneio()
{
    const bool existe = ExisteRomaneioAberto(banco());
    EscondeBotao(b_Romaneio, !existe);
    b_Romaneio->setEnabled(existe);
}

// Works from the current row and cached values alone, without a query, because it runs on every
// row change.
void JanelaRomaneio::AtualizaBotoes()
{
    const bool linhas = Q_Pedido_Romaneio->active() && Q_Pedido_Romaneio->recordCount() > 0;
    // "<" and "<<" only while no batch was picked (the romaneio's, or the current order's in the
    // loading-order window: QDTE_EXPEDIDO of the row).
    const bool semLote = linhas && Q_Pedido_Romaneio->field(u"QDTE_EXPEDIDO"_s).asFloat() <= 0;
    const bool liberado = !temRomaneio() || BotoesRoteirizacaoHabilitados(roteirizado_, permiteAlterarRomIntegrado);
    b_Remove->setEnabled(semLote && liberado);
    b_Remove_Todos->setEnabled(semLote && liberado);
    const int ordem = linhas ? Q_Pedido_Romaneio->field(u"ORDEM_CARREGAMENTO"_s).asInteger() : 0;
    // The ends of the sequence block the matching arrow. With maiorOrdem_ 5, order 1 can only go
    // down and order 5 only up; a single order numbered 1, with a highest of 1, has both arrows
    // off.
    b_Sobe->setEnabled(linhas && liberado && ordem != 1);
    b_Desce->setEnabled(linhas && liberado && ordem != maiorOrdem_);
    // This only ever locks the add buttons. Unlocking them also needs the offered list's row
    // count, which is the work of AtualizaBotoesAdicao.
    if (!liberado) {
        b_Adiciona->setEnabled(false);
        b_Adiciona_Todos->setEnabled(false);
    }
}

// Switches the customer column of both grids between the two names. The columns are taken out,
// edited and set back as a whole.
void JanelaRomaneio::AplicaNomeCliente()
{
    const bool razao = rbRazaoSocial->isChecked();
    for (platform::DBGrid* g : {DBGrid1, DBGrid2}) {
        QList<platform::GridColumn> cols = g->columns();
        for (auto& c : cols) {
            // Both names are tested because an earlier call may already have switched the column;
            // looking for FANTASIA alone would make the change one-way.
            if (c.fieldName != u"FANTASIA" && c.fieldName != u"RAZAO_SOCIAL_CLIENTE") continue;
            c.fieldName = razao ? u"RAZAO_SOCIAL_CLIENTE"_s : u"FANTASIA"_s;
            c.title = razao ? u"Razão Social"_s : (g == DBGrid1 ? u"Nome Fantasia"_s : u"Nome Fantasia Cliente"_s);
        }
        g->setColumns(cols);
    }
}

// Returns to the statement without the delivery filter before re-reading. The box's own state is
// not stored anywhere: AbrePedidos reads it when it binds.
void JanelaRomaneio::chkMeusPedidosClick()
{
    filtroEntrega_ = false;
    Q_Pedidos->close();
    Q_Pedidos->setSql(sqlAtual());
    AbrePedidos();
    AtualizaBotaoRomaneio();
}

// filtroEntrega_ stays set after this, so the re-reads that follow adding or removing orders keep
// the same delivery period.
void JanelaRomaneio::B_FiltrarClick()
{
    if (!CHK_FiltroData->isChecked()) return;
    filtroEntrega_ = true;
    Q_Pedidos->close();
    Q_Pedidos->setSql(sqlAtual());
    AbrePedidos();
}

// Reads whichever row the cursor is on, so the caller must position it first. The values are
// matched to PedidoAdicionado by position: key, composition, marchant quantity, company, customer.
// Reordering that struct's fields would silently mix them up.
PedidoAdicionado JanelaRomaneio::linhaOferecida() const
{
    return {Q_Pedidos->field(u"SEQUENCIAL_PEDIDO"_s).asFloat(), Q_Pedidos->field(u"COMPOSICAO"_s).asString(),
            Q_Pedidos->field(u"QTDE_MARCHANT"_s).asInteger(), Q_Pedidos->field(u"CODIGO_EMPRESA"_s).asFloat(),
            Q_Pedidos->field(u"CODIGO_CLIENTE"_s).asFloat()};
}

// Copies the rows out of the dataset, so the result stays valid when the list is re-read later in
// adiciona. The walk moves the cursor, and the starting row is restored at the end because
// GeraOuSelecionaRomaneio takes a new romaneio's data from the current row.
std::vector<PedidoAdicionado> JanelaRomaneio::pedidosEscolhidos(bool todos)
{
    std::vector<PedidoAdicionado> out;
    const platform::Bookmark atual = Q_Pedidos->bookmark();
    if (todos) {
        for (Q_Pedidos->first(); !Q_Pedidos->eof(); Q_Pedidos->next()) out.push_back(linhaOferecida());
    } else {
        for (platform::Bookmark b : DBGrid1->selectedBookmarks()) {
            Q_Pedidos->gotoBookmark(b);
            out.push_back(linhaOferecida());
        }
    }
    if (Q_Pedidos->bookmarkValid(atual)) Q_Pedidos->gotoBookmark(atual);
    return out;
}

// Settles which romaneio the orders go to, a new one or one the user picks. On true,
// sequencial_romaneio holds its number; on false the user gave up or the choice was refused, and
// adiciona stops. existe_romaneio tells the two apart afterwards: 0 for created here, 1 for
// picked.
bool JanelaRomaneio::GeraOuSelecionaRomaneio(bool todos)
{
    // When all orders are added, the first row supplies the new romaneio's company, date, region,
    // freight and category.
    if (todos) Q_Pedidos->first();
    existe_romaneio = 0;
    // The question appears only when alterarPedidos is 1. Otherwise the test short-circuits and a
    // new romaneio is always made.
    bool novo = alterarPedidos != 1 || platform::Messages::confirmacao(u"Deseja gerar um novo romaneio? "_s);
    if (!novo) {
        std::optional<double> escolhido;
        // A handler supplied by the caller replaces the built-in dialog. Either way, an empty
        // result means nothing was chosen.
        if (contexto.selecionaRomaneio) {
            escolhido = contexto.selecionaRomaneio(contexto.filtro);
        } else {
            TF_DigitacaoPedidoSelecionaRomaneio dialogo(this);
            dialogo.vFiltroDigitacaoPedido = contexto.filtro;
            platform::Dialogs::exec(dialogo);
            if (dialogo.cancela == 0) escolhido = dialogo.romaneio;
        }
        if (!escolhido) return false;
        sequencial_romaneio = QString::number(*escolhido, 'f', 0);
        existe_romaneio = 1;
        if (const auto recusa = RecusaRomaneioRoteirizado(RomaneioRoteirizado(banco(), *escolhido), permiteAlterarRomIntegrado,
                                                          LayoutExportacao())) {
            // The number was stored before the checks, so each refusal must clear it; otherwise
            // the refused romaneio would pass for the one on screen.
            sequencial_romaneio.clear();
            platform::Messages::advertencia(*recusa);
            return false;
        }
        if (MarchantRomaneio(banco(), *escolhido) > 0) {
            sequencial_romaneio.clear();
            platform::Messages::erro(QString::fromUtf8(kMsgMarchantCadaPedido));
            return false;
        }
    } else {
        ReferenciaRomaneio r;
        // These fields come from the offered list's current row, so that list must be open and
        // positioned when this branch is reached.
        r.empresa = Q_Pedidos->field(u"CODIGO_EMPRESA"_s).asFloat();
        r.dataEmissao = Q_Pedidos->field(u"DATA_EMISSAO"_s).asDateTime();
        r.regiao = Q_Pedidos->field(u"SEQUENCIAL_REGIAO_VENDA"_s).value();
        r.modalidadeFrete = Q_Pedidos->field(u"CODIGO_MODALIDADE_FRETE"_s).value();
        r.categoria = Q_Pedidos->field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).asFloat();
        r.variante = variante;
        sequencial_romaneio = QString::number(CriaRomaneio(banco(), r), 'f', 0);
    }
    gbRomaneio->setTitle(u" Romaneio Número - "_s + sequencial_romaneio);
    return true;
}

// Supplies the inclusion data for one customer, or nothing when the caller's handler turns the
// customer down. Without a handler every customer passes, with the database user and the server's
// date.
std::optional<InclusaoRomaneio> JanelaRomaneio::checaCliente(double empresa, double cliente)
{
    if (contexto.checaCliente) return contexto.checaCliente(empresa, cliente);
    return InclusaoRomaneio{frame::UsuarioBanco(banco()), frame::DataServidor(banco())};
}

// The shared path of ">" and ">>": collect the orders, sort them out with TriaMarchant, settle the
// romaneio, check, number, assign, and re-read both lists. The triage comes before the romaneio is
// settled, so an addition it stops leaves no new romaneio behind.
void JanelaRomaneio::adiciona(bool todos)
{
    if (!todos && DBGrid1->selectedBookmarks().isEmpty()) {
        platform::Messages::erro(QString::fromUtf8(kMsgSelecione));
        return;
    }
    // The focused order is the one the user sees: read it before add-all re-opens the list.
    const QString composicaoFocada = Q_Pedidos->field(u"COMPOSICAO"_s).asString();
    const int qtdeMarchantFocada = Q_Pedidos->field(u"QTDE_MARCHANT"_s).asInteger();
    // Add-all works on a fresh reading, so orders that left the offered list since it was opened
    // are not collected.
    if (todos) AbrePedidos();
    ContextoAdicao c;
    c.variante = variante;
    c.romaneioNaTela = temRomaneio();
    c.marchantRomaneio = temRomaneio() ? MarchantRomaneio(banco(), romaneio()) : 0;
    c.todos = todos;
    c.composicaoFocada = composicaoFocada;
    c.qtdeMarchantFocada = qtdeMarchantFocada;
    const std::vector<PedidoAdicionado> escolhidos = pedidosEscolhidos(todos);
    const TriagemMarchant t = TriaMarchant(c, escolhidos);
    // A text does not by itself end the addition: an informative one may be shown and the work go
    // on. segue() and a non-empty incluir decide that.
    if (t.tipo == TriagemMarchant::Tipo::Erro) platform::Messages::erro(t.texto);
    else if (!t.texto.isEmpty()) platform::Messages::informacao(t.texto);
    if (!t.segue() || t.incluir.empty()) return;

    if (!c.romaneioNaTela && !GeraOuSelecionaRomaneio(todos)) return;
    // This check needs a romaneio number, so it can only run after one was settled. That is why a
    // refusal has to undo the creation.
    if (variante == Variante::Carregamento) {
        if (const auto recusa = VerificaObjetoCusto(banco(), romaneio(), t.incluir)) {
            platform::Messages::erro(*recusa);
            if (!c.romaneioNaTela) {
                // Nothing was assigned: a romaneio created for this add goes, a picked one is left.
                if (existe_romaneio == 0) ExcluiRomaneioVazio(banco(), variante, romaneio());
                fechaRomaneio();
            } else {
                AbreRomaneio();
            }
            return;
        }
    }
    const Numeracao numeracao = EscolheNumeracao(variante, c.romaneioNaTela, existe_romaneio == 1, todos);
    // Exactly as many numbers are requested as there are orders to include, because numeros[i] is
    // paired with t.incluir[i] below.
    const std::vector<int> numeros = NumerosAdicao(numeracao, MaiorOrdemCarregamento(banco(), romaneio()), int(t.incluir.size()));
    std::vector<PedidoAtribuir> pedidos;
    // Company and customer as the offered list holds them: no query per order.
    QHash<double, const PedidoAdicionado*> porChave;
    // The map stores pointers into escolhidos, which must stay unchanged and alive until the loop
    // below is done.
    for (const PedidoAdicionado& p : escolhidos) porChave.insert(p.sequencial, &p);
    for (size_t i = 0; i < t.incluir.size(); ++i) {
        const PedidoAdicionado* p = porChave.value(t.incluir[i]);
        // An order not found among the chosen rows falls back to the window's company and to
        // customer 0.
        pedidos.push_back({t.incluir[i], numeros[i], p ? p->empresa : contexto.empresa, p ? p->cliente : 0});
    }
    const ResultadoAtribuicao r = AtribuiPedidos(banco(), romaneio(), pedidos,
                                                 [this](double e, double cl) { return checaCliente(e, cl); }, variante);
    // Renumbering has to follow the assignment, when the new orders already belong to the
    // romaneio, and precede the re-read, so that the grid shows the final numbers.
    if (numeracao == Numeracao::Renumera) RenumeraRomaneio(banco(), variante, romaneio(), contexto.empresa);
    AbrePedidos();
    AbreRomaneio();
    if (!r.outraSessao.empty())
        platform::Messages::informacao(u"Atenção! O(s) pedido(s) "_s + Chaves(r.outraSessao)
                                       + u" já está(ão) em outro romaneio e não foi(ram) incluído(s)."_s);
    // The outcome is judged by the re-read list and not by the number of orders sent to
    // AtribuiPedidos, since some or all of them may have been left out.
    if (!Q_Pedido_Romaneio->active() || Q_Pedido_Romaneio->recordCount() == 0) {
        // Nothing joined (every customer refused, or taken meanwhile): a romaneio made for them goes.
        if (existe_romaneio == 0) ExcluiRomaneioVazio(banco(), variante, romaneio());
        fechaRomaneio();
        return;
    }
    atualizaTotais();
    // From here the user is meant to send or empty the romaneio before leaving, so the exit button
    // is locked and sending is opened.
    B_Sair->setEnabled(false);
    b_enviar->setEnabled(true);
}

void JanelaRomaneio::b_AdicionaClick() { adiciona(false); }
void JanelaRomaneio::b_Adiciona_TodosClick() { adiciona(true); }

// Removes the given orders and re-reads both lists, as the orders pass from one to the other. A
// returned text is a refusal: it is shown and the lists are not re-read. Dealing with a romaneio
// left empty is up to the callers.
bool JanelaRomaneio::remove(const std::vector<double>& pedidos)
{
    if (const auto recusa = RemovePedidos(banco(), romaneio(), pedidos)) {
        platform::Messages::erro(*recusa);
        return false;
    }
    AbrePedidos();
    AbreRomaneio();
    return true;
}

void JanelaRomaneio::b_RemoveClick()
{
    if (!temRomaneio()) return;
    std::vector<double> pedidos;
    // The controls are disconnected while the cursor jumps between bookmarks, so the grid does not
    // follow each move. They are connected again before any message or return.
    Q_Pedido_Romaneio->disableControls();
    for (platform::Bookmark b : DBGrid2->selectedBookmarks()) {
        Q_Pedido_Romaneio->gotoBookmark(b);
        pedidos.push_back(Q_Pedido_Romaneio->field(u"SEQUENCIAL_PEDIDO"_s).asFloat());
    }
    Q_Pedido_Romaneio->enableControls();
    if (pedidos.empty()) {
        platform::Messages::erro(QString::fromUtf8(kMsgSelecione));
        return;
    }
    if (!remove(pedidos)) return;
    if (Q_Pedido_Romaneio->active() && Q_Pedido_Romaneio->recordCount() > 0) {
        // The remaining orders are renumbered and the list is read a second time, as the reading
        // made inside remove still holds the old numbers.
        RenumeraRomaneio(banco(), variante, romaneio(), contexto.empresa);
        AbreRomaneio();
        atualizaTotais();
        return;
    }
    // The last order has gone, so the romaneio's record goes too and the screen returns to its
    // empty state.
    ExcluiRomaneioVazio(banco(), variante, romaneio());
    fechaRomaneio();
}

void JanelaRomaneio::b_Remove_TodosClick()
{
    if (!temRomaneio() || !Q_Pedido_Romaneio->active()) return;
    std::vector<double> pedidos;
    Q_Pedido_Romaneio->disableControls();
    for (Q_Pedido_Romaneio->first(); !Q_Pedido_Romaneio->eof(); Q_Pedido_Romaneio->next()) {
        // The loading-order window keeps the orders whose batches were picked.
        if (variante == Variante::Carregamento && Q_Pedido_Romaneio->field(u"QDTE_EXPEDIDO"_s).asFloat() > 0) continue;
        pedidos.push_back(Q_Pedido_Romaneio->field(u"SEQUENCIAL_PEDIDO"_s).asFloat());
    }
    Q_Pedido_Romaneio->enableControls();
    // A refusal (an invoiced order) removed nothing: the romaneio stays on screen.
    if (!pedidos.empty() && !remove(pedidos)) return;
    // Skipped orders keep the record alive. With five orders, two of them with QDTE_EXPEDIDO above
    // 0, three are removed, the re-read list still has two, and the romaneio is closed on screen
    // but not deleted.
    if (Q_Pedido_Romaneio->active() && Q_Pedido_Romaneio->recordCount() == 0) ExcluiRomaneioVazio(banco(), variante, romaneio());
    fechaRomaneio();
}

void JanelaRomaneio::b_SobeClick()
{
    // The key is read first because AbreRomaneio re-reads the list and the cursor's place is lost.
    // Locating it afterwards lets the user press the arrow repeatedly on the same order.
    const double pedido = Q_Pedido_Romaneio->field(u"SEQUENCIAL_PEDIDO"_s).asFloat();
    MoveOrdemCarregamento(banco(), romaneio(), pedido, true);
    AbreRomaneio();
    Q_Pedido_Romaneio->locate(u"SEQUENCIAL_PEDIDO"_s, pedido);
    // Needed again after locate: AbreRomaneio set the buttons for the row the list opened on, not
    // for the moved order.
    AtualizaBotoes();
}

void JanelaRomaneio::b_DesceClick()
{
    const double pedido = Q_Pedido_Romaneio->field(u"SEQUENCIAL_PEDIDO"_s).asFloat();
    MoveOrdemCarregamento(banco(), romaneio(), pedido, false);
    AbreRomaneio();
    Q_Pedido_Romaneio->locate(u"SEQUENCIAL_PEDIDO"_s, pedido);
    AtualizaBotoes();
}

// Sends the romaneio once the checks pass, in this order: freight, customers blocked at Sefaz,
// customers that could not be consulted. Any stop leaves the romaneio on screen, and podeFechar
// relies on that to know whether the window may close.
void JanelaRomaneio::b_EnviarClick()
{
    if (!temRomaneio()) return;
    const double r = romaneio();
    // The list's freight check shows its own box; without one any freight goes.
    if (contexto.validaFrete && !contexto.validaFrete(r)) return;
    {
        // The block limits the life of the consultation window, which is destroyed before the
        // romaneio is sent.
        fiscal_docs::lookups::TF_ConsultaClienteSefaz sefaz(fiscal_docs::lookups::GemeoConsulta::Expedicao, banco(), this);
        sefaz.gerenciaConsultaClienteSefaz(r);
        if (sefaz.bloqueado) {
            platform::Messages::erro(u"OPERAÇÃO NÃO PERMITIDA! O Romaneio ("_s + sequencial_romaneio
                                     + u") possui Cliente(s) Bloqueado(s). \n"_s + sefaz.sMsg);
            return;
        }
        if (sefaz.qtdeNaoConsultado > 0) {
            if (!platform::Messages::confirmacao(
                    u"Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?"_s))
                return;
            // Agreeing to go on is not enough; this second step can still stop the sending.
            if (!sefaz.validarPedidosSemConsulta()) return;
        }
    }
    // A returned text means it was not sent. The romaneio and the typed remarks then stay, so the
    // user can try again; the remarks are cleared only after success.
    if (const auto aviso = EnviaExpedicao(banco(), variante, r, contexto.empresa, Observacoes->toPlainText())) {
        platform::Messages::advertencia(*aviso);
        return;
    }
    fechaRomaneio();
    AtualizaBotaoRomaneio();
    Observacoes->clear();
}

// Resets the screen alone and changes nothing in the database, so callers delete an empty romaneio
// beforehand. The number is cleared before AtualizaBotoes runs, as that method asks whether a
// romaneio is on screen.
void JanelaRomaneio::fechaRomaneio()
{
    Q_Pedido_Romaneio->close();
    sequencial_romaneio.clear();
    gbRomaneio->setTitle(u"Romaneio"_s);
    lblQuantidade->setText(u"0"_s);
    lblPeso->setText(u"0.000"_s);
    B_Sair->setEnabled(true);
    b_enviar->setEnabled(false);
    AtualizaBotaoRomaneio();
    AtualizaBotoes();
}

// The weight is summed in the database over the romaneio's orders of this company, whatever the
// grid shows. With no orders the sum is null and coalesce turns it into 0.
void JanelaRomaneio::atualizaTotais()
{
    const double peso = banco().scalar(u"SELECT coalesce(sum(v.peso), 0) FROM tulva_ven.v_peso_pedido v"
                                       " JOIN tulva_ven.pedido p ON p.sequencial_pedido = v.sequencial_pedido"
                                       " WHERE p.sequencial_romaneio = :r AND p.codigo_empresa = :e"_s,
                                       {{u"r"_s, romaneio()}, {u"e"_s, contexto.empresa}})
                             .toDouble();
    lblPeso->setText(platform::formatFloat(u"###,###,##0.000"_s, peso) + u" KG"_s);
}

void JanelaRomaneio::DefineRomaneio(double r)
{
    // A routed romaneio the user may not change stops with the warning, nothing opened.
    if (const auto recusa = RecusaRomaneioRoteirizado(RomaneioRoteirizado(banco(), r), permiteAlterarRomIntegrado, LayoutExportacao())) {
        platform::Messages::advertencia(*recusa);
        return;
    }
    // From here it ends as an addition does, with the list open, the totals shown, the exit locked
    // and sending enabled, but no order is moved.
    sequencial_romaneio = QString::number(r, 'f', 0);
    if (variante == Variante::Carregamento) existe_romaneio = 1;
    gbRomaneio->setTitle(u" Romaneio Número - "_s + sequencial_romaneio);
    AbreRomaneio();
    atualizaTotais();
    B_Sair->setEnabled(false);
    b_enviar->setEnabled(true);
}

// Reads the company's export layout setting, which RecusaRomaneioRoteirizado takes into account; a
// null setting counts as 0.
int JanelaRomaneio::LayoutExportacao()
{
    return banco()
        .scalar(u"SELECT coalesce(layout_exportacao_dados, 0) FROM tulva_ven.parametros WHERE codigo_empresa = :e"_s,
                {{u"e"_s, contexto.empresa}})
        .toInt();
}

// Tells whether the window may close, which it may once the romaneio on screen has no rows. The
// simple window first offers a way out: yes sends the romaneio, no removes its orders.
bool JanelaRomaneio::podeFechar()
{
    const auto linhas = [this] { return Q_Pedido_Romaneio->active() && Q_Pedido_Romaneio->recordCount() > 0; };
    if (!linhas()) return true;
    // The loading-order window stays until its romaneio is sent or emptied, without a word.
    if (variante == Variante::Carregamento) return false;
    platform::Guarded([this] {
        if (platform::Messages::confirmacao(u"Deseja enviar o romaneio gerado para expedição ?"_s)) b_EnviarClick();
        else b_Remove_TodosClick();
    });
    // The list is tested again and the user's answer is not trusted: if the sending was stopped or
    // the removal refused, the rows are still there and the window stays open.
    return !linhas();
}

void JanelaRomaneio::closeEvent(QCloseEvent* event)
{
    if (!podeFechar()) {
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

// Escape in a Qt dialog arrives here and not at closeEvent, so both need the same test. If one
// closing passes through both, the second test finds no rows and asks nothing more.
void JanelaRomaneio::reject()
{
    if (podeFechar()) TF_Single_Form5::reject();
}

} // namespace tulva::orders::shipping
