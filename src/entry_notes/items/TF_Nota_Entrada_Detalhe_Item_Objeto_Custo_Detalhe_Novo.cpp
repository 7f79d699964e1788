// "Detalhes da Distribuição Financeira": one distribution line of an entry item.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "entry_notes/base/ObjetoCustoConta.h"
#include "entry_notes/items/DistribuicaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/ContaContabil.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// The category's asks of the note's items.
const char* const kSqlInformarEquipamento = R"(
    SELECT /*PRG #1755*/ COALESCE(c.informar_equipamento_item, 0) AS informar_equipamento,
           COALESCE(c.exige_os_mnt_aplicacao_direta, 0) AS exige_os_mnt_aplicacao_direta, c.tipo_os_aplicacao_direta
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
     WHERE n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))";

// DBEdit4Exit runs this to take the asset's own cost object as the line's. An id with no row gives
// an empty result, which that method turns into cost object 0.
const char* const kSqlObjCusto = R"(
    SELECT /*PRG #1755*/ b.codigo_objeto_custo FROM tulva_fis.bem b WHERE b.id_bem = CAST(:ID_BEM AS numeric))";

// The note's asset company group: the company, its branches, its head offices and their branches.
const char* const kGrupoEmpresaBem = R"(
          (SELECT CAST(:empresa AS numeric)
           UNION SELECT f.codigo_empresa_filial FROM tulva_fis.filial f WHERE f.codigo_empresa = CAST(:empresa AS numeric)
           UNION SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)
           UNION SELECT f2.codigo_empresa_filial FROM tulva_fis.filial f
                   JOIN tulva_fis.filial f2 ON f2.codigo_empresa = f.codigo_empresa
                  WHERE f.codigo_empresa_filial = CAST(:empresa AS numeric)))";

// Fleet equipment and industrial objects of the asset company group (the lookup used to offer
// other groups' assets that its check refuses); the lookup lists the active ones, the check finds
// the inactive too to say so.
QString SqlBens()
{
    // One statement serves the list and the check, switched by :codigo. Null lists the active
    // assets whose description matches :wordsearch; a value finds that exact code whatever its
    // status. Column order is part of the contract: the lookup returns column 2, "Código", while
    // DBEdit4Exit reads positions 0, 3 and 4 of the row, counted from zero, for description, id
    // and status. Industrial objects carry a constant 'A', so the inactive check cannot refuse
    // them.
    return uR"(
    SELECT /*PRG #1755*/ "Descrição", "Código", "Placa", id_bem, ativo_inativo
      FROM (SELECT left(b.descricao, 40) AS "Descrição", b.codigo_bem AS "Código", ef.numero_placa AS "Placa", b.id_bem,
                   ef.ativo_inativo, b.codigo_empresa
              FROM tulva_fis.bem b JOIN tulva_fro.equipamento ef ON ef.id_bem = b.id_bem
            UNION
            SELECT left(b.descricao, 40), b.codigo_bem, '', b.id_bem, 'A', b.codigo_empresa
              FROM tulva_fis.bem b JOIN tulva_man.objeto_industria oi ON oi.id_bem = b.id_bem) x
     WHERE x.codigo_empresa IN %1
       AND ((CAST(:codigo AS varchar) IS NULL AND x.ativo_inativo = 'A' AND upper(x."Descrição") LIKE upper(CAST(:wordsearch AS varchar)))
            OR x."Código" = CAST(:codigo AS varchar))
     ORDER BY 1)"_s
        .arg(QString::fromUtf8(kGrupoEmpresaBem));
}

// Open industrial orders (a closed one typed used to be accepted while the list offers open ones).
const char* const kSqlOrdensIndustriais = R"(
    SELECT /*PRG #1755*/ os.sequencial_ordem_servico AS "Ordem Serviço", os.descricao_ordem_servico AS "Descrição",
           os.data_abertura AS "Data Abertura"
      FROM tulva_man.ordem_servico os
      LEFT JOIN tulva_man.objeto_industria oi ON oi.sequencial_objeto_industria = os.sequencial_objeto_industria
     WHERE os.data_encerramento IS NULL
       AND ((CAST(:codigo AS numeric) IS NULL AND os.sequencial_ordem_servico::text LIKE CAST(:wordsearch AS varchar))
            OR os.sequencial_ordem_servico = CAST(:codigo AS numeric))
     ORDER BY os.data_abertura DESC)";

// Open fleet orders of the line's asset.
const char* const kSqlOrdensFrotas = R"(
    SELECT /*PRG #1755*/ os.sequencial_ordem_servico AS "Ordem Serviço", os.data_abertura AS "Data Abertura"
      FROM tulva_fro.ordem_servico os
      JOIN tulva_fro.equipamento e ON e.codigo_equipamento = os.codigo_equipamento
      JOIN tulva_fis.bem b ON b.id_bem = e.id_bem
     WHERE os.data_encerramento IS NULL AND b.codigo_bem = CAST(:codigo_bem AS varchar)
       AND ((CAST(:codigo AS numeric) IS NULL AND os.sequencial_ordem_servico::text LIKE CAST(:wordsearch AS varchar))
            OR os.sequencial_ordem_servico = CAST(:codigo AS numeric))
     ORDER BY os.data_abertura DESC)";

// Tested before each setFocus here, because a control may be hidden by the category or disabled on
// a locked line.
bool PodeFocar(QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }
// Blank text counts as empty, but zero does not: a value of 0 becomes the text "0" and gives
// false. DBEdit6Exit therefore tests for zero on its own.
bool Vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

// Locks or unlocks an edit. Besides the look, the disabled state matters to the checks:
// DBEdit1Exit, DBEdit2Exit, DBEdit3Exit and DBEdit4Exit return early when their edit is disabled.
// Unlocking sets fixed white, black and non-bold values and does not restore an earlier palette.
// The read-only flag is not touched.
void Trava(platform::DBEdit* e, bool travada)
{
    e->setEnabled(!travada);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, travada ? QColor(240, 240, 240) : QColor(Qt::white));
    p.setColor(QPalette::Text, travada ? QColor(Qt::darkBlue) : QColor(Qt::black));
    e->setPalette(p);
    QFont f = e->font();
    f.setBold(travada);
    e->setFont(f);
}

// Binds just the values whose names the statement uses, ignoring case. That lets Pesquisa and
// Encontra pass one broad list to very different statements. A statement parameter absent from the
// list is left for the caller to bind.
void Liga(platform::Query& q, const platform::Params& valores)
{
    const QStringList nomes = q.paramNames();
    for (const platform::Param& p : valores.items())
        if (nomes.contains(p.name, Qt::CaseInsensitive)) q.bind(p.name, p.value);
}

} // namespace

// Builds the controls, binds them to the item window's distribution line and wires the handlers.
// The item is kept as a reference and read in nearly every method, so it must outlive this window.
// What is visible, enabled or locked is not decided here but in FormShow, each time the window is
// shown.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TF_Nota_Entrada_Detalhe_Item_Novo& item)
    : TF_DetailGrid2(&item), item_(item)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"_s);
    setWindowTitle(u"Detalhes da Distribuição Financeira"_s);
    platform::FormBuilder ui(this, item.MainTable ? item.MainTable->database() : nullptr);
    // The edits and description texts share this one source, so typing in a control and
    // colocaLinha both change the same current line.
    platform::DataSource* fonte = item.DS_Objeto_Custo_Empenho;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto lupa = [](platform::Area& a, const char* nome, platform::Place p) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };
    const auto texto = [fonte](platform::Area& a, const char* nome, const char* c, platform::Place p) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(c));
        t->setMinimumWidth(260);
        return t;
    };
    Q_INFORMAR_EQUIPAMENTO = ui.query(u"Q_INFORMAR_EQUIPAMENTO"_s, QString::fromUtf8(kSqlInformarEquipamento));
    Q_ObjCusto = ui.query(u"Q_ObjCusto"_s, QString::fromUtf8(kSqlObjCusto));

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel(u"PNtopo"_s, Arrange::Grid);
    PNtopo = topo.widget();
    // These two displays are bound to no field. Their text is written by FormShow and
    // Atualiza_Valores from the item's totals.
    DBText3 = topo.display(u"DBText3"_s, u"Distribuído R$ "_s, at(0, 1));
    DBText4 = topo.display(u"DBText4"_s, u"A Distribuir R$ "_s, at(0, 3));
    DBEdit3 = topo.edit(u"DBEdit3"_s, campo("VALOR"), u"Valor"_s, at(1, 1));

    platform::Area destino = corpo.group(u"GroupBox1"_s, u"Destino"_s, Arrange::Grid);
    GroupBox1 = destino.as<QGroupBox>();
    // This caption is provisional: FormShow replaces it according to the chart setting, because
    // the same CODIGO_EMPENHO field is used in both modes.
    Label2 = destino.label(u"Label2"_s, u"Conta Contábil"_s, at(0, 0));
    DBEdit2 = destino.edit(u"DBEdit2"_s, campo("CODIGO_EMPENHO"), {}, at(0, 1));
    b_empenho = lupa(destino, "b_empenho", at(0, 2));
    DBText2 = texto(destino, "DBText2", "DESCRICAO_EMPENHO", at(0, 3));
    Label6 = destino.label(u"Label6"_s, u"Bem"_s, at(1, 0));
    DBEdit4 = destino.edit(u"DBEdit4"_s, campo("CODIGO_BEM"), {}, at(1, 1));
    b_equipamento = lupa(destino, "b_equipamento", at(1, 2));
    DBText5 = texto(destino, "DBText5", "DESCRICAO_BEM", at(1, 3));
    Label1 = destino.label(u"Label1"_s, u"Objeto Custo"_s, at(2, 0));
    DBEdit1 = destino.edit(u"DBEdit1"_s, campo("CODIGO_OBJETO_CUSTO"), {}, at(2, 1));
    b_objeto_custo = lupa(destino, "b_objeto_custo", at(2, 2));
    DBText1 = texto(destino, "DBText1", "DESCRICAO_OBJETO_CUSTO", at(2, 3));
    destino.stretchColumn(3);

    platform::Area frotas = corpo.group(u"gpbFrotas"_s, u"Frotas"_s, Arrange::Row);
    gpbFrotas = frotas.as<QGroupBox>();
    edtQuantidadeComb = frotas.edit(u"edtQuantidadeComb"_s, campo("QUANTIDADE_COMBUSTIVEL"), u"Quantidade"_s);
    edtKMAtual = frotas.edit(u"edtKMAtual"_s, campo("KM_ATUAL"), u"KM Atual"_s);
    frotas.stretch();

    platform::Area industrial = corpo.group(u"grpManutencaoIndustrial"_s, u"Manutenção Industrial"_s, Arrange::Grid);
    grpManutencaoIndustrial = industrial.as<QGroupBox>();
    industrial.label(u"Label7"_s, u"Quantidade"_s, at(0, 0));
    DBEditQTOS = industrial.edit(u"DBEditQTOS"_s, campo("QUANTIDADE_OS_MANUTENCAO"), {}, at(0, 1));
    industrial.label(u"Label8"_s, u"Ordem Serviço"_s, at(1, 0));
    DBEditNROS = industrial.edit(u"DBEditNROS"_s, campo("NUM_OS_MANUTENCAO_INDUSTRIAL"), {}, at(1, 1));
    b_pesquisaOrdemServicoFrotas = lupa(industrial, "b_pesquisaOrdemServicoFrotas", at(1, 2));
    DBTextDescOS = texto(industrial, "DBTextDescOS", "DESC_ORDEM_SERVICO", at(1, 3));
    industrial.stretchColumn(3);

    // This group shares QUANTIDADE_OS_MANUTENCAO and DESC_ORDEM_SERVICO with the industrial group;
    // just the order number has a field of its own. FormShow shows at most one of the two groups,
    // so the shared fields are not edited from both.
    platform::Area osFrotas = corpo.group(u"gpOrdemServicoFrotas"_s, u"Ordem de Serviço Frotas"_s, Arrange::Grid);
    gpOrdemServicoFrotas = osFrotas.as<QGroupBox>();
    osFrotas.label(u"Label9"_s, u"Quantidade"_s, at(0, 0));
    DBEdit5 = osFrotas.edit(u"DBEdit5"_s, campo("QUANTIDADE_OS_MANUTENCAO"), {}, at(0, 1));
    osFrotas.label(u"Label10"_s, u"Ordem Serviço"_s, at(1, 0));
    DBEdit6 = osFrotas.edit(u"DBEdit6"_s, campo("NUM_OS_FROTAS"), {}, at(1, 1));
    b_OrdemServicoFrotas = lupa(osFrotas, "b_OrdemServicoFrotas", at(1, 2));
    DBText6 = texto(osFrotas, "DBText6", "DESC_ORDEM_SERVICO", at(1, 3));
    osFrotas.stretchColumn(3);
    corpo.stretch();

    FirstTabField = DBEdit3;
    ui.on(b_empenho, [this] { b_empenhoClick(); });
    ui.on(b_objeto_custo, [this] { b_objeto_custoClick(); });
    ui.on(b_equipamento, [this] { b_equipamentoClick(); });
    ui.on(b_pesquisaOrdemServicoFrotas, [this] { b_pesquisaOrdemServicoFrotasClick(); });
    ui.on(b_OrdemServicoFrotas, [this] { b_OrdemServicoFrotasClick(); });
    // The exit handlers check the value already in the line and fill in its description. The
    // lookup buttons end by calling the same handlers, so a chosen code and a typed one pass the
    // same check.
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEditNROS->onExit = [this](QWidget&) { DBEditNROSExit(); };
    DBEdit6->onExit = [this](QWidget&) { DBEdit6Exit(); };
    // Leaving any of these amounts refreshes the totals through one handler, which looks at
    // DBEdit3's enabled state whichever edit was left.
    for (platform::DBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5}) e->onExit = [this](QWidget&) { DBEdit3Exit(); };
    // The filter gives these five edits the F3 shortcut. An edit added here also needs its pair in
    // eventFilter, or the key does nothing special.
    for (platform::DBEdit* e : {DBEdit1, DBEdit2, DBEdit4, DBEditNROS, DBEdit6}) e->installEventFilter(this);
    resize(560, 276);
}

// These three answers are set by FormShow from the note's category, so they describe the line last
// shown. MostraFrotas implies MostraBem.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::MostraBem() const { return mostraBem_; }
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::MostraFrotas() const { return mostraFrotas_; }
// True for industrial orders, type M, and not for the fleet order group, type F.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::MostraManutencao() const { return mostraManutencao_; }

// Read from the item's check box on each call, so a change there alters which commitments the next
// lookup or check accepts.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::aplicacaoDireta() const { return item_.cbTipoAplicacao->isChecked(); }

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::valorLinha(const char* campo) const
{
    // No dataset and an unknown field both give an invalid value, which the callers treat as
    // empty. A misspelt field name therefore looks like a blank field and raises no error.
    const platform::Field* f = MainTable ? MainTable->findField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->value() : QVariant();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::colocaLinha(const char* campo, const QVariant& valor)
{
    if (!MainTable) return;
    // A browsed line must enter edit mode before a field can be set; a line already being inserted
    // or edited is written as it stands. Nothing is posted here. An unknown field is skipped
    // silently.
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    if (platform::Field* f = MainTable->findField(QString::fromLatin1(campo))) f->setValue(valor);
}

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::valorNota(const char* campo) const
{
    // The note header is reached through the item's detail window and its list of notes, so the
    // value is that of the note current in that list.
    const platform::Field* f = item_.Detalhe().listaNotas().Q_Nota_Entrada().findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores()
{
    // The balance is reopened before the totals are read; without that the two displays would show
    // the figures from before the change.
    item_.ReabreSaldo();
    DBText3->setText(platform::formatFloat(u",0.00"_s, item_.Distribuido().toDouble()));
    DBText4->setText(platform::formatFloat(u",0.00"_s, item_.ADistribuir().toDouble()));
}

// Prepares the window for the current line, and the numbered steps depend on their order. The
// setting comes first because the account checks use it, the asset row comes before fuel, and
// everything is unlocked before a trip expense locks it again. The final commitment check needs
// the enabled states already settled.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow()
{
    if (!MainTable) return;
    platform::Connection& banco = MainTable->database()->connection();
    // 1. The setting; 2. the balance.
    plano_contas_unificado = frame::LeConfig(banco, u"plano_contas_unificado"_s).toInt();
    Label2->setText(plano_contas_unificado == 1 ? u"Conta Contábil"_s : u"Empenho"_s);
    DBText3->setText(platform::formatFloat(u",0.00"_s, item_.Distribuido().toDouble()));
    DBText4->setText(platform::formatFloat(u",0.00"_s, item_.ADistribuir().toDouble()));
    // 3. The category's asks.
    Q_INFORMAR_EQUIPAMENTO->close();
    Q_INFORMAR_EQUIPAMENTO->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")).open();
    // A note without a category gives no row, and then each ask reads as null: toInt gives 0 and
    // the text is empty. The asset row, fuel and order groups all stay hidden in that case.
    const auto pede = [this](const char* c) {
        return Q_INFORMAR_EQUIPAMENTO->isEmpty() ? QVariant() : Q_INFORMAR_EQUIPAMENTO->field(QString::fromLatin1(c)).value();
    };
    // 4. The asset row, shown by the category.
    mostraBem_ = pede("INFORMAR_EQUIPAMENTO").toInt() == 1;
    for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(b_equipamento),
                       static_cast<QWidget*>(DBText5)})
        w->setVisible(mostraBem_);
    // 5. A line changed under the unified chart: its account's cost object.
    if (MainTable->state() == platform::DatasetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(valorLinha("CODIGO_EMPENHO"));
    // 6. Fuel.
    mostraFrotas_ = mostraBem_ && item_.MaterialFamiliaCombustivel();
    // Fuel fields need both conditions: a category that asks for the asset and a material of the
    // fuel family.
    gpbFrotas->setVisible(mostraFrotas_);
    // 7. The lookups and edits open.
    for (QPushButton* b : {b_empenho, b_objeto_custo, b_equipamento}) b->setEnabled(true);
    // Clears locks left by a line shown earlier. Since Trava changes the enabled state and not the
    // read-only flag, a cost object made read-only in step 5 stays so. The cost object button was
    // just enabled again, and step 11 settles it anew from the account.
    for (platform::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) Trava(e, false);
    // Both order groups start hidden so that step 8 shows at most one; any type other than M or F
    // shows neither.
    grpManutencaoIndustrial->setVisible(false);
    gpOrdemServicoFrotas->setVisible(false);
    mostraManutencao_ = false;
    // 8. The service order a category demands.
    if (pede("EXIGE_OS_MNT_APLICACAO_DIRETA").toInt() == 1) {
        const QString tipo = pede("TIPO_OS_APLICACAO_DIRETA").toString();
        if (tipo == u"M") {
            grpManutencaoIndustrial->setVisible(true);
            mostraManutencao_ = true;
            // Just a new line is prefilled, so an order already recorded on an existing line is
            // not overwritten.
            if (MainTable->state() == platform::DatasetState::Insert) {
                platform::Query& ordens = *item_.Q_VerificaOrdemServicoIndustrial;
                ordens.close();
                ordens.bind(u"sequencial_nota_entrada"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA"))
                    .bind(u"sequencial_ordem_servico"_s, 0)
                    .open();
                if (!ordens.isEmpty()) {
                    // The whole converted quantity of the item is proposed for the order. The
                    // number is then passed through the usual check, which fills the description,
                    // or clears the number if the order is not open.
                    colocaLinha("QUANTIDADE_OS_MANUTENCAO", item_.MainTable->field(u"QUANTIDADE_CONVERSAO"_s).value());
                    colocaLinha("NUM_OS_MANUTENCAO_INDUSTRIAL", ordens.field(u"SEQUENCIAL_ORDEM_SERVICO"_s).value());
                    DBEditNROSExit();
                }
            }
        } else if (tipo == u"F") {
            gpOrdemServicoFrotas->setVisible(true);
        }
    }
    // 9.
    Q_INFORMAR_EQUIPAMENTO->close();
    // 10. A line made from a trip expense: its destination and amounts locked, its orders open.
    platform::Query& despesa = *item_.Q_Viagem_Despesa;
    despesa.close();
    // Must be reopened for each line, because the answer depends on the line's own id.
    despesa.bind(u"id_objeto_custo_item_entrada"_s, valorLinha("ID_OBJETO_CUSTO_ITEM_ENTRADA")).open();
    // A line being inserted is not locked, whatever the query returns.
    if (MainTable->state() != platform::DatasetState::Insert && !despesa.isEmpty()) {
        for (QPushButton* b : {b_empenho, b_objeto_custo, b_equipamento}) b->setEnabled(false);
        // Locking also switches off the exit checks of these edits. The service order edits are
        // left out on purpose of the list, so they keep their checks.
        for (platform::DBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) Trava(e, true);
    }
    // Done once the groups have been shown or hidden, so the window fits what is visible.
    adjustSize();
    // 11. The commitment checked and its description: a refusal has told the user and leaves the
    // window open on the line.
    try {
        // On a locked line this returns at once because DBEdit2 is disabled. Otherwise it writes
        // the description through colocaLinha, which puts a browsed line into edit mode.
        DBEdit2Exit();
    } catch (const platform::Abort&) {
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick()
{
    // The totals decide whether another line may be added. A refusal carries its own text, and the
    // inherited insert runs only when there is none.
    if (const auto recusa = ConfereNovaLinha(item_.ADistribuir(), item_.Distribuido())) {
        platform::Messages::advertencia(recusa->texto);
        return;
    }
    TF_DetailGrid2::B_NovoClick();
}

bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Plain F3 in one of the five edits presses its lookup button and the key is consumed. With
    // Shift, Ctrl or another modifier, or from another control, the event goes on to the inherited
    // filter.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3
        && static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        const std::pair<QObject*, QPushButton*> lupas[] = {{DBEdit1, b_objeto_custo},
                                                           {DBEdit2, b_empenho},
                                                           {DBEdit4, b_equipamento},
                                                           {DBEditNROS, b_pesquisaOrdemServicoFrotas},
                                                           {DBEdit6, b_OrdemServicoFrotas}};
        for (const auto& [edit, botao] : lupas)
            if (objeto == edit) {
                if (botao != b_objeto_custo || botao->isEnabled()) botao->click();
                return true;
            }
    }
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

// ---- lookups and checks

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Pesquisa(const QString& sql, int coluna)
{
    // Runs a statement in list mode and returns the chosen value, or null when nothing was chosen.
    // The null "codigo" selects the list branch of the statements, and "wordsearch" is left out
    // because the search window handles the typed text. The cost object callers adjust
    // contaContabil_ beforehand, since it is bound from the member.
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.Query->setSql(sql);
    Liga(*pesquisa.Query, {{u"material"_s, item_.MainTable->field(u"CODIGO_MATERIAL"_s).value()},
                           {u"empresa"_s, valorNota("CODIGO_EMPRESA")},
                           {u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")},
                           {u"referenciada"_s, item_.Detalhe().NotaReferenciada()},
                           {u"codigo"_s, QVariant()},
                           {u"empenho"_s, valorLinha("CODIGO_EMPENHO")},
                           {u"conta"_s, contaContabil_},
                           {u"codigo_bem"_s, valorLinha("CODIGO_BEM").toString()},
                           {u"modo_plano"_s, plano_contas_unificado != 0 ? 1 : 0}});
    // The column counts from 1: 2 is "Código" in SqlBens, and 1 is "Ordem Serviço" in the order
    // statements.
    pesquisa.ResultField = coluna;
    pesquisa.WordSearch = true;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    return escolhido;
}

// Runs the lookup's statement with the code filled in, so the check and the list share their
// filters. It returns whether a row exists. When asked, it appends the first row's columns to the
// list in SELECT order, counted from zero; the list is not cleared, so callers pass a fresh one.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Encontra(const QString& sql, const QVariant& codigo, QVariantList* linha)
{
    platform::Query q(*MainTable->database(), this);
    q.setSql(sql);
    // Keep these values in step with those in Pesquisa, or the list and the check could disagree.
    // "modo_plano" is 1 for any non-zero setting, whereas the account checks run just for the
    // value 1.
    Liga(q, {{u"material"_s, item_.MainTable->field(u"CODIGO_MATERIAL"_s).value()},
             {u"empresa"_s, valorNota("CODIGO_EMPRESA")},
             {u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")},
             {u"referenciada"_s, item_.Detalhe().NotaReferenciada()},
             {u"codigo"_s, codigo},
             {u"wordsearch"_s, QString()},
             {u"empenho"_s, valorLinha("CODIGO_EMPENHO")},
             {u"conta"_s, contaContabil_},
             {u"codigo_bem"_s, valorLinha("CODIGO_BEM").toString()},
             {u"modo_plano"_s, plano_contas_unificado != 0 ? 1 : 0}});
    q.open();
    if (q.isEmpty()) return false;
    if (linha)
        for (int i = 0; i < q.fieldCount(); ++i) linha->append(q.field(i).value());
    return true;
}

// Looks up the account for the line's code and company, and refreshes the two members that the
// cost object lookup and check rely on. It must run before them. An account not found leaves a
// count of 0 and a null account, which means no restriction by account.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    const frame::ContaContabil conta =
        frame::VerificaContaContabil(MainTable->database()->connection(), codigo_empenho, valorNota("CODIGO_EMPRESA"));
    possuiObjetoCusto_ = conta.encontrada ? conta.possuiObjetoCusto : 0;
    contaContabil_ = conta.encontrada ? conta.codigoContaContabil : QVariant();
    // The note header's decision over the cost object (entry_notes/base); the line may always change.
    const ObjetoCustoDecidido d = DecideObjetoCusto(conta, true);
    // Writing a cost object and allowing its edition are separate decisions. When the second is
    // not set, the controls keep the state they had.
    if (d.escreve) {
        colocaLinha("CODIGO_OBJETO_CUSTO", d.objeto);
        colocaLinha("DESCRICAO_OBJETO_CUSTO", d.descricao);
    }
    if (d.editavel) {
        b_objeto_custo->setEnabled(*d.editavel);
        // Read-only rather than disabled, so DBEdit1Exit still checks the value. DBEdit4Exit reads
        // this flag to avoid replacing the account's cost object with the asset's.
        DBEdit1->setReadOnly(!*d.editavel);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick()
{
    if (PodeFocar(DBEdit2)) DBEdit2->setFocus(Qt::OtherFocusReason);
    // The statement depends on both direct application and the chart setting. DBEdit2Exit derives
    // the mode in the same way, so it accepts what this list offers.
    const QVariant escolhido = Pesquisa(SqlEmpenhosDoModo(ModoEmpenhoDaLinha(aplicacaoDireta(), plano_contas_unificado)), 2);
    if (platform::isNull(escolhido)) return;
    colocaLinha("CODIGO_EMPENHO", escolhido);
    DBEdit2Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit()
{
    const QVariant empenho = valorLinha("CODIGO_EMPENHO");
    // A locked line and an empty code are both left unchecked, so leaving the field blank gives no
    // message here.
    if (!DBEdit2->isEnabled() || Vazio(empenho)) return;
    // Comes before the search so that contaContabil_ is current when Encontra binds it.
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho);
    const ModoEmpenho modo = ModoEmpenhoDaLinha(aplicacaoDireta(), plano_contas_unificado);
    if (!Encontra(SqlEmpenhosDoModo(modo), empenho)) {
        platform::Messages::advertencia(MensagemEmpenhoRecusado(modo));
        if (PodeFocar(DBEdit2)) DBEdit2->setFocus(Qt::OtherFocusReason);
        // Stops whatever was under way after the user has been told. FormShow catches it so that
        // the window still opens.
        throw platform::Abort();
    }
    colocaLinha("DESCRICAO_EMPENHO", MainTable->database()->connection().scalar(
                                         u"SELECT descricao FROM tulva_ger.empenho WHERE codigo_empenho = CAST(:e AS numeric)"_s,
                                         {{u"e"_s, empenho}}));
}

// Parameters switch the conditions. With setting 0, "modo_plano" is 0 and the object must belong
// to the line's commitment and the note's company; with setting 1 it is 1 and that test always
// passes. A null :conta likewise drops the account test. The callers use this by clearing
// contaContabil_ for the duration of the search.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::sqlObjetosCusto() const
{
    // The user's active cost objects; outside chart mode those of the line's commitment for the
    // note's company; under the unified chart an account of several objects restricts them to its own.
    return uR"(
    SELECT /*PRG #1755*/ DISTINCT o.descricao AS "Descrição", c.codigo_objeto_custo AS "Código"
      FROM tulva_ger.objeto_custo o
      JOIN tulva_ger.objeto_custo_funcionario c ON c.codigo_objeto_custo = o.codigo_objeto_custo
      JOIN tulva_rh.funcionario f ON f.codigo_funcionario = c.codigo_funcionario
     WHERE upper(trim(f.username)) = upper(trim(tulva.usuario_banco())) AND o.ativo = 1
       AND (CAST(:modo_plano AS numeric) = 1 OR EXISTS (
             SELECT 1 FROM tulva_ger.empenho_conta e
              WHERE e.codigo_objeto_custo = o.codigo_objeto_custo AND e.codigo_empenho = CAST(:empenho AS numeric)
                AND e.codigo_empresa = CAST(:empresa AS numeric)))
       AND (CAST(:conta AS numeric) IS NULL OR EXISTS (
             SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo cc
              WHERE cc.codigo_conta_contabil = CAST(:conta AS numeric) AND cc.codigo_objeto_custo = o.codigo_objeto_custo))
       AND ((CAST(:codigo AS numeric) IS NULL AND upper(o.descricao) LIKE upper(CAST(:wordsearch AS varchar)))
            OR o.codigo_objeto_custo = CAST(:codigo AS numeric)))"_s;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick()
{
    if (plano_contas_unificado == 1) verifica_conta_contabil(valorLinha("CODIGO_EMPENHO"));
    if (PodeFocar(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
    const QVariant conta = contaContabil_;
    // The account restricts the list only when it has several objects. Under the unified chart, a
    // count of 3 keeps the account in the query, while a count of 1 or 0 clears it and leaves the
    // user's active objects. The member is put back after the search because other methods bind it
    // too.
    if (!(plano_contas_unificado == 1 && possuiObjetoCusto_ > 1)) contaContabil_ = QVariant();
    const QVariant escolhido = Pesquisa(sqlObjetosCusto(), 2);
    contaContabil_ = conta;
    if (platform::isNull(escolhido)) return;
    colocaLinha("CODIGO_OBJETO_CUSTO", escolhido.toDouble());
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit()
{
    const QVariant objeto = valorLinha("CODIGO_OBJETO_CUSTO");
    if (!DBEdit1->isEnabled() || Vazio(objeto)) return;
    if (plano_contas_unificado == 1) verifica_conta_contabil(valorLinha("CODIGO_EMPENHO"));
    const QVariant conta = contaContabil_;
    // Same rule as in b_objeto_custoClick; the two must change together, or the check would refuse
    // objects that the list offers.
    if (!(plano_contas_unificado == 1 && possuiObjetoCusto_ > 1)) contaContabil_ = QVariant();
    const bool achou = Encontra(sqlObjetosCusto(), objeto);
    contaContabil_ = conta;
    if (!achou) {
        platform::Messages::advertencia(u"Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"_s);
        // When the account fixes the cost object the user cannot correct it there, so the focus
        // goes to the asset instead.
        QWidget* foco = DBEdit1->isReadOnly() ? static_cast<QWidget*>(DBEdit4) : DBEdit1;
        if (PodeFocar(foco)) foco->setFocus(Qt::OtherFocusReason);
        throw platform::Abort();
    }
    colocaLinha("DESCRICAO_OBJETO_CUSTO", MainTable->database()->connection().scalar(
                                              u"SELECT descricao FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:o AS numeric)"_s,
                                              {{u"o"_s, objeto}}));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick()
{
    if (PodeFocar(DBEdit4)) DBEdit4->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = Pesquisa(SqlBens(), 2);
    if (platform::isNull(escolhido)) return;
    colocaLinha("CODIGO_BEM", escolhido);
    DBEdit4Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit()
{
    const QVariant codigo = valorLinha("CODIGO_BEM");
    // A hidden asset row is not checked, so a category that does not ask for the asset cannot stop
    // the line here.
    if (!DBEdit4->isEnabled() || !DBEdit4->isVisible() || platform::isNull(codigo)) return;
    QVariant idBem = 0;
    // Code "0" passes without a search and leaves the id at 0 for the cost object query below.
    if (codigo.toString().trimmed() != u"0") {
        QVariantList linha;
        if (!Encontra(SqlBens(), codigo.toString(), &linha)) {
            platform::Messages::erro(u"ATENÇÃO: O Bem não foi localizado !"_s);
            if (PodeFocar(DBEdit4)) DBEdit4->setFocus(Qt::OtherFocusReason);
            throw platform::Abort();
        }
        // Position 4 is the status column of SqlBens. The search finds inactive assets as well,
        // which lets this message differ from the one for an unknown code.
        if (linha.value(4).toString() != u"A") {
            platform::Messages::erro(u"ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"_s);
            if (PodeFocar(DBEdit4)) DBEdit4->setFocus(Qt::OtherFocusReason);
            throw platform::Abort();
        }
        idBem = linha.value(3);
        colocaLinha("DESCRICAO_BEM", linha.value(0));
    }
    Q_ObjCusto->close();
    Q_ObjCusto->bind(u"ID_BEM"_s, idBem).open();
    // The asset's cost object replaces the line's only while the user may edit it. No row or a
    // null object writes 0. The result then goes through DBEdit1Exit, so a prefilled object has to
    // meet the same user and account conditions as a typed one.
    if (!DBEdit1->isReadOnly()) {
        const QVariant objeto = Q_ObjCusto->isEmpty() ? QVariant() : Q_ObjCusto->field(u"CODIGO_OBJETO_CUSTO"_s).value();
        colocaLinha("CODIGO_OBJETO_CUSTO", platform::isNull(objeto) ? 0.0 : objeto.toDouble());
        DBEdit1Exit();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick()
{
    if (PodeFocar(DBEditNROS)) DBEditNROS->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = Pesquisa(QString::fromUtf8(kSqlOrdensIndustriais), 1);
    if (platform::isNull(escolhido)) return;
    colocaLinha("NUM_OS_MANUTENCAO_INDUSTRIAL", escolhido);
    DBEditNROSExit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit()
{
    const QVariant ordem = valorLinha("NUM_OS_MANUTENCAO_INDUSTRIAL");
    // FormShow also calls this after prefilling an order, so it works from the line's value and
    // not from the edit.
    if (Vazio(ordem)) return;
    QVariantList linha;
    // The statement holds open orders only, so a closed order ends up in the same branch as an
    // unknown one. Position 1 of the row is the description.
    if (Encontra(QString::fromUtf8(kSqlOrdensIndustriais), ordem, &linha)) {
        colocaLinha("DESC_ORDEM_SERVICO", linha.value(1));
    } else {
        // An order not registered (or closed) is cleared without a message.
        colocaLinha("DESC_ORDEM_SERVICO", QVariant());
        colocaLinha("NUM_OS_MANUTENCAO_INDUSTRIAL", QVariant());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick()
{
    // The fleet orders are filtered by the line's asset code, so without one the list could offer
    // nothing.
    if (Vazio(valorLinha("CODIGO_BEM"))) {
        platform::Messages::advertencia(u"É Necessário Infromar o Bem!"_s);
        return;
    }
    const QVariant escolhido = Pesquisa(QString::fromUtf8(kSqlOrdensFrotas), 1);
    if (PodeFocar(DBEdit6)) DBEdit6->setFocus(Qt::OtherFocusReason);
    if (platform::isNull(escolhido)) return;
    colocaLinha("NUM_OS_FROTAS", escolhido);
    DBEdit6Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit()
{
    const QVariant ordem = valorLinha("NUM_OS_FROTAS");
    // Zero is treated as no order, and Vazio alone would let it through to the search.
    if (Vazio(ordem) || ordem.toDouble() == 0) return;
    if (Vazio(valorLinha("CODIGO_BEM"))) {
        platform::Messages::advertencia(u"É Necessário Infromar o Bem!"_s);
        throw platform::Abort();
    }
    QVariantList linha;
    if (!Encontra(QString::fromUtf8(kSqlOrdensFrotas), ordem, &linha)) {
        platform::Messages::advertencia(u"ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."_s);
        // The number is cleared before the abort, so the refused order does not stay in the line.
        // Unlike the industrial check, this one tells the user and stops.
        colocaLinha("NUM_OS_FROTAS", QVariant());
        throw platform::Abort();
    }
    // The fleet statement returns no description, so the opening date and time, at position 1, are
    // shown in its place.
    colocaLinha("DESC_ORDEM_SERVICO", linha.value(1).toDateTime().toString(u"dd/MM/yyyy HH:mm:ss"_s));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit()
{
    // A disabled DBEdit3 marks a line whose amounts are locked, so the totals need no refresh.
    if (DBEdit3->isEnabled()) Atualiza_Valores();
}

} // namespace tulva::entry_notes::items
