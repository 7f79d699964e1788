// "Impressão dos Cheques": the account's cheques to number, their numbering run and their prints.
#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"

#include "frame/Biblioteca.h"
#include "frame/MostraFormulario.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "payments/cheques/ConsultasCheque.h"
#include "payments/cheques/ListaCheques.h"
#include "payments/cheques/TF_Impressao_Cheque_Adiciona_Brovanta.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta_Numero.h"
#include "payments/cheques/TF_Impressao_Cheque_Modifica_Brovanta.h"
#include "payments/cheques/TF_Rel_Cheque_Emitido.h"
#include "payments/cheques/TF_Relatorio_Recibo.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <set>

namespace tulva::payments::cheques {

QPointer<TF_Impressao_Cheque_Brovanta> F_Impressao_Cheque_Brovanta;

namespace {

void erro(const QString& mensagem) { platform::Messages::padrao(mensagem, QMessageBox::Critical); }

bool pergunta(const QString& mensagem)
{
    return platform::Messages::padrao(mensagem, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

qint64 numero(const QLineEdit* caixa) { return caixa->text().trimmed().toLongLong(); }

// Runs an exit check once: a box left again while its own check shows a message (the message box
// takes the focus) does not check again.
class Saida {
public:
    explicit Saida(bool& saindo) : saindo_(saindo), dono_(!saindo) { saindo_ = true; }
    ~Saida()
    {
        if (dono_) saindo_ = false;
    }
    bool repetida() const { return !dono_; }

private:
    bool& saindo_;
    bool dono_;
};

// The shown list: the account's cheques in the list to print.
const char* const kSqlLista = R"(
    SELECT documento, nominal, valor, imprime, recibo, sequencial_movimento_bancario, sequencial_conta_corrente, data
      FROM work_cheque
     WHERE imprime = 1 AND sequencial_conta_corrente = :conta
     ORDER BY documento, nominal, sequencial_movimento_bancario)";

} // namespace

TF_Impressao_Cheque_Brovanta::TF_Impressao_Cheque_Brovanta(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Impressao_Cheque_Brovanta"));
    setWindowTitle(QStringLiteral("Impressão dos Cheques"));
    F_Impressao_Cheque_Brovanta = this;
    platform::Database& base = frame::DataModule_Library->Data_Base;
    platform::FormBuilder ui(this, &base);

    B_Print = AdicionaBotao(QStringLiteral("B_Print"), QStringLiteral("&Cheque"), {}, B_Sair);
    b_verso = AdicionaBotao(QStringLiteral("b_verso"), QStringLiteral("&Verso"), {}, B_Sair);
    SpeedButton1 = AdicionaBotao(QStringLiteral("SpeedButton1"), QStringLiteral("Cóp&ia "), {}, B_Sair);
    b_relacao = AdicionaBotao(QStringLiteral("b_relacao"), QStringLiteral("&Relação"), {}, B_Sair);
    SpeedButton2 = AdicionaBotao(QStringLiteral("SpeedButton2"), QStringLiteral("Reci&bo"), {}, B_Sair);

    const QString pesquisa = QStringLiteral("Pesquisa Número das Contas");
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.nested(Arrange::Row);
    platform::Area conta = topo.panel(QStringLiteral("Panel1"), Arrange::Grid, grow());
    AdrockSpinEdit1 = conta.lineEdit(QStringLiteral("AdrockSpinEdit1"), QStringLiteral("Banco"), at(0, 1));
    b_conta = conta.button(QStringLiteral("b_conta"), QStringLiteral("..."), at(0, 2), pesquisa);
    Edit2 = conta.lineEdit(QStringLiteral("Edit2"), {}, at(0, 3));
    Edit1 = conta.lineEdit(QStringLiteral("Edit1"), QStringLiteral("Agência"), at(1, 1));
    SpeedButton3 = conta.button(QStringLiteral("SpeedButton3"), QStringLiteral("..."), at(1, 2), pesquisa);
    Edit3 = conta.lineEdit(QStringLiteral("Edit3"), {}, at(1, 3));
    AdrockSpinEdit2 = conta.lineEdit(QStringLiteral("AdrockSpinEdit2"), QStringLiteral("Conta"), at(2, 1));
    SpeedButton4 = conta.button(QStringLiteral("SpeedButton4"), QStringLiteral("..."), at(2, 2), pesquisa);
    Edit4 = conta.lineEdit(QStringLiteral("Edit4"), {}, at(2, 3));
    b_executa = conta.button(QStringLiteral("b_executa"), QStringLiteral("E&xecuta"), at(2, 4), QStringLiteral("Executa a consulta"));
    conta.stretchColumn(3);
    platform::Area numeracao = topo.group(QStringLiteral("GroupBox1"), QStringLiteral("Numeração de Cheques"), Arrange::Grid);
    AdrockSpinEdit3 = numeracao.lineEdit(QStringLiteral("AdrockSpinEdit3"), QStringLiteral("Inicial"), at(0, 1));
    AdrockSpinEdit4 = numeracao.lineEdit(QStringLiteral("AdrockSpinEdit4"), QStringLiteral("Final"), at(1, 1));

    platform::Area lista = corpo.panel(QStringLiteral("Panel2"), Arrange::Column, grow());
    platform::Area botoes = lista.nested(Arrange::Row);
    B_selecionar = botoes.button(QStringLiteral("B_selecionar"), QStringLiteral("Selecio&nar Todos"));
    b_adiciona = botoes.button(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_modifica = botoes.button(QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    b_exclui = botoes.button(QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
    botoes.stretch();

    lista_ = std::make_unique<ListaCheques>(base);
    TB_Work_Cheque = ui.query(QStringLiteral("TB_Work_Cheque"), lista_->sql(QString::fromUtf8(kSqlLista)));
    auto* atualizacao = new platform::UpdateSql(this);
    atualizacao->setObjectName(QStringLiteral("UPD_Work_Cheque"));
    atualizacao->modifySql = lista_->sql(QStringLiteral(
        "UPDATE work_cheque SET nominal = :NOMINAL WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"));
    atualizacao->deleteSql = lista_->sql(QStringLiteral(
        "DELETE FROM work_cheque WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"));
    TB_Work_Cheque->setUpdateObject(atualizacao);
    TB_Work_Cheque->afterOpen = [](platform::Dataset& d) { d.field(QStringLiteral("VALOR")).displayFormat = QStringLiteral("###,###,##0.00"); };
    DS_Work_Cheque = ui.source(QStringLiteral("DS_Work_Cheque"), TB_Work_Cheque);
    DS_Work_Cheque->autoEdit = false;
    DBGrid1 = lista.grid(QStringLiteral("DBGrid1"), DS_Work_Cheque,
                         {{QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 90},
                          {QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 320},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 120}},
                         grow(), platform::GridMode::Rows);
    DBGrid1->setMultiSelect(true);
    platform::Area rodape = lista.nested(Arrange::Row);
    rodape.stretch();
    DBText1 = rodape.display(QStringLiteral("DBText1"), QStringLiteral("Valor Total"));
    DBText1->setMinimumWidth(120);
    DBText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Q_Total = ui.query(QStringLiteral("Q_Total"), lista_->sql(QStringLiteral(
        "SELECT sum(valor) AS total FROM work_cheque WHERE imprime = 1 AND sequencial_conta_corrente = :conta")));
    Q_Cheque = ui.query(QStringLiteral("Q_Cheque"), lista_->sql(QStringLiteral(R"(
        SELECT documento, nominal, data, valor, sequencial_movimento_bancario
          FROM work_cheque
         WHERE imprime = 1 AND sequencial_conta_corrente = :conta
         ORDER BY documento, nominal, sequencial_movimento_bancario
         LIMIT greatest(CAST(:qtde AS bigint), 0))")));
    TB_Banco = ui.query(QStringLiteral("TB_Banco"), QStringLiteral("SELECT * FROM tulva_fin.banco WHERE codigo_banco = :banco"));

    for (QLineEdit* e : {Edit2, Edit3, Edit4}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMinimumWidth(260);
    }
    for (QLineEdit* e : {AdrockSpinEdit1, AdrockSpinEdit2, AdrockSpinEdit3, AdrockSpinEdit4}) {
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setMaximumWidth(110);
    }
    Edit1->setMaximumWidth(110);
    for (QPushButton* b : {b_conta, SpeedButton3, SpeedButton4}) b->setMaximumWidth(28);
    AdrockSpinEdit3->setText(QStringLiteral("0"));
    AdrockSpinEdit4->setText(QStringLiteral("999999"));

    RDprint1.title = QStringLiteral("Cheques");
    F_Modifica = new TF_Impressao_Cheque_Modifica_Brovanta(*this, this);

    ui.on(AdrockSpinEdit1, &QLineEdit::editingFinished, [this] {
        if (DentroDaJanela()) AdrockSpinEdit1Exit();
    });
    ui.on(Edit1, &QLineEdit::editingFinished, [this] {
        if (DentroDaJanela()) Edit1Exit();
    });
    ui.on(AdrockSpinEdit2, &QLineEdit::editingFinished, [this] {
        if (DentroDaJanela()) AdrockSpinEdit2Exit();
    });
    ui.on(b_conta, [this] { b_contaClick(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    ui.on(b_executa, [this] { b_executaClick(); });
    ui.on(b_adiciona, [this] { b_adicionaClick(); });
    ui.on(b_modifica, [this] { b_modificaClick(); });
    ui.on(b_exclui, [this] { b_excluiClick(); });
    ui.on(B_selecionar, [this] { B_selecionarClick(); });
    ui.on(B_Print, [this] { B_PrintClick(); });
    ui.on(b_verso, [this] { b_versoClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    ui.on(b_relacao, [this] { b_relacaoClick(); });
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (b_modifica->isEnabled()) b_modificaClick();
    });

    AtualizaBotoes();
}

TF_Impressao_Cheque_Brovanta::~TF_Impressao_Cheque_Brovanta()
{
    TB_Work_Cheque->afterOpen = nullptr;
}

bool TF_Impressao_Cheque_Brovanta::DentroDaJanela() const
{
    // A box loses the focus to a message box, a dialog or a menu too: that is not leaving it.
    const QWidget* modal = QApplication::activeModalWidget();
    return !QApplication::activePopupWidget() && (!modal || modal == this);
}

platform::Connection& TF_Impressao_Cheque_Brovanta::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

int TF_Impressao_Cheque_Brovanta::Banco() const { return static_cast<int>(numero(AdrockSpinEdit1)); }
qint64 TF_Impressao_Cheque_Brovanta::Inicial() const { return numero(AdrockSpinEdit3); }
qint64 TF_Impressao_Cheque_Brovanta::Final() const { return numero(AdrockSpinEdit4); }

void TF_Impressao_Cheque_Brovanta::AtualizaBotoes()
{
    const bool comLinhas = TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty();
    for (QPushButton* b : {B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso, b_relacao, B_selecionar})
        b->setEnabled(comLinhas);
}

void TF_Impressao_Cheque_Brovanta::AtualizaTotal()
{
    Q_Total->close();
    Q_Total->bind(QStringLiteral("conta"), seq_conta).open();
    const QVariant total = Q_Total->field(QStringLiteral("TOTAL")).value();
    DBText1->setText(total.isNull() ? QString() : ValorCheque(total.toDouble()));
}

void TF_Impressao_Cheque_Brovanta::MostraLista()
{
    TB_Work_Cheque->close();
    TB_Work_Cheque->bind(QStringLiteral("conta"), seq_conta).open();
    AtualizaBotoes();
    AtualizaTotal();
}

// --- the account --------------------------------------------------------------------------------

void TF_Impressao_Cheque_Brovanta::AdrockSpinEdit1Exit()
{
    const Saida saida(saindoBanco_);
    if (saida.repetida()) return;
    AdrockSpinEdit3->setText(QStringLiteral("0"));
    AdrockSpinEdit4->setText(QStringLiteral("999999"));
    if (Banco() == 0) return;
    const platform::Result b = banco().exec(
        QStringLiteral("SELECT nome, codigo_banco, sequencial_conta_corrente FROM tulva_fin.banco WHERE codigo_banco = :banco"),
        {{QStringLiteral("banco"), Banco()}});
    if (b.rowCount() == 0) {
        erro(QStringLiteral("Banco Inexistente !"));
        AdrockSpinEdit1->setFocus();
        return;
    }
    Edit2->setText(platform::textOf(b.value(0, QStringLiteral("nome"))));
    Edit1->clear();
    AdrockSpinEdit2->clear();
    // The bank's default account fills the agency and the account, each checked as when left.
    const platform::Result padrao = banco().exec(QStringLiteral(R"(
        SELECT conta_corrente.numero_conta AS numero_conta, agencia.codigo_agencia AS codigo_agencia
          FROM tulva_fin.conta_corrente, tulva_fin.agencia
         WHERE agencia.sequencial_agencia = conta_corrente.sequencial_agencia
           AND conta_corrente.sequencial_conta_corrente = :conta)"),
                                                 {{QStringLiteral("conta"), b.value(0, QStringLiteral("sequencial_conta_corrente"))}});
    if (padrao.rowCount() == 0) return;
    Edit1->setText(platform::textOf(padrao.value(0, QStringLiteral("codigo_agencia"))));
    Edit1Exit();
    AdrockSpinEdit2->setText(platform::textOf(padrao.value(0, QStringLiteral("numero_conta"))));
    AdrockSpinEdit2Exit();
}

void TF_Impressao_Cheque_Brovanta::Edit1Exit()
{
    const Saida saida(saindoAgencia_);
    if (saida.repetida()) return;
    seq_agencia = 0;
    if (Edit1->text().isEmpty()) return;
    const platform::Result a = banco().exec(QStringLiteral(R"(
        SELECT sequencial_agencia, nome FROM tulva_fin.agencia
         WHERE codigo_banco = :banco AND codigo_agencia = :agencia)"),
                                            {{QStringLiteral("banco"), Banco()}, {QStringLiteral("agencia"), Edit1->text()}});
    if (a.rowCount() == 0) {
        erro(QStringLiteral("Agência Inexistente !"));
        Edit1->setFocus();
        return;
    }
    seq_agencia = a.value(0, QStringLiteral("sequencial_agencia")).toLongLong();
    Edit3->setText(platform::textOf(a.value(0, QStringLiteral("nome"))));
}

void TF_Impressao_Cheque_Brovanta::AdrockSpinEdit2Exit()
{
    const Saida saida(saindoConta_);
    if (saida.repetida()) return;
    seq_conta = 0;
    if (numero(AdrockSpinEdit2) == 0) return;
    // The box holds a number: NUMERO_CONTA (text) is compared with it as a number, so that an
    // account stored with leading zeros ("0012345") is found by 12345. A stored number that is
    // not all digits ("1234-5") is no number and matches nothing; CASE keeps it from the cast.
    const platform::Result c = banco().exec(QStringLiteral(R"(
        SELECT nome, sequencial_conta_corrente FROM tulva_fin.conta_corrente
         WHERE sequencial_agencia = :agencia
           AND CASE WHEN trim(numero_conta) ~ '^[0-9]+$' THEN CAST(trim(numero_conta) AS numeric) END = :numero
         ORDER BY sequencial_conta_corrente)"),
                                            {{QStringLiteral("agencia"), seq_agencia},
                                             {QStringLiteral("numero"), numero(AdrockSpinEdit2)}});
    if (c.rowCount() == 0) {
        erro(QStringLiteral("Conta Inexistente !"));
        AdrockSpinEdit2->setFocus();
        return;
    }
    Edit4->setText(platform::textOf(c.value(0, QStringLiteral("nome"))));
    seq_conta = c.value(0, QStringLiteral("sequencial_conta_corrente")).toLongLong();
    if (Inicial() == 0) AdrockSpinEdit3->setText(QString::number(ProximoCheque(banco(), seq_conta)));
}

void TF_Impressao_Cheque_Brovanta::b_contaClick()
{
    AdrockSpinEdit1->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(QStringLiteral(R"(
        SELECT codigo_banco AS "Código", nome AS "Nome do Banco" FROM tulva_fin.banco
         WHERE NOME like :wordsearch ORDER BY codigo_banco)"));
    if (escolha.isNull()) return;
    AdrockSpinEdit1->setText(QString::number(escolha.toLongLong()));
    AdrockSpinEdit1Exit();
}

void TF_Impressao_Cheque_Brovanta::SpeedButton3Click()
{
    Edit1->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(QStringLiteral(R"(
        SELECT codigo_agencia AS "Código", nome AS "Nome" FROM tulva_fin.agencia
         WHERE codigo_banco = :banco AND nome LIKE :wordsearch ORDER BY codigo_agencia)"),
                                                    {{QStringLiteral("banco"), Banco()}});
    if (escolha.isNull()) return;
    Edit1->setText(escolha.toString());
    Edit1Exit();
}

void TF_Impressao_Cheque_Brovanta::SpeedButton4Click()
{
    AdrockSpinEdit2->setFocus();
    const QVariant escolha = frame::PesquisaPalavra(QStringLiteral(R"(
        SELECT numero_conta AS "Nro. da Conta", nome AS "Nome" FROM tulva_fin.conta_corrente
         WHERE sequencial_agencia = :agencia AND codigo_empresa = :empresa
           AND nome LIKE :wordsearch ORDER BY numero_conta)"),
                                                    {{QStringLiteral("agencia"), seq_agencia},
                                                     {QStringLiteral("empresa"), frame::EmpresaAtual(banco())}});
    if (escolha.isNull()) return;
    AdrockSpinEdit2->setText(QString::number(escolha.toString().trimmed().toLongLong()));
    AdrockSpinEdit2Exit();
}

// --- the list -----------------------------------------------------------------------------------

void TF_Impressao_Cheque_Brovanta::b_executaClick()
{
    AdrockSpinEdit2Exit();
    MostraLista();
}

void TF_Impressao_Cheque_Brovanta::b_adicionaClick()
{
    DBGrid1->setFocus();
    if (!TB_Work_Cheque->active()) TB_Work_Cheque->bind(QStringLiteral("conta"), seq_conta).open();
    {
        TF_Impressao_Cheque_Adiciona_Brovanta adiciona(*this, this);
        platform::Dialogs::exec(adiciona);
    }
    MostraLista();
}

void TF_Impressao_Cheque_Brovanta::b_modificaClick()
{
    DBGrid1->setFocus();
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty()) F_Modifica->AlteraRegistro(*TB_Work_Cheque);
    AtualizaTotal();
}

void TF_Impressao_Cheque_Brovanta::b_excluiClick()
{
    DBGrid1->setFocus();
    // The row goes from the list only; the movement stays as it is.
    if (pergunta(QStringLiteral("Deseja excluir o registro ?")) && TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty())
        TB_Work_Cheque->remove();
    AtualizaBotoes();
    AtualizaTotal();
}

void TF_Impressao_Cheque_Brovanta::B_selecionarClick()
{
    for (TB_Work_Cheque->first(); !TB_Work_Cheque->eof(); TB_Work_Cheque->next()) DBGrid1->selectCurrentRow();
}

std::vector<qint64> TF_Impressao_Cheque_Brovanta::ChequesEscolhidos() const
{
    std::vector<qint64> chaves;
    if (!TB_Work_Cheque->active()) return chaves;
    const QList<platform::Bookmark> escolhidos = DBGrid1->selectedBookmarks();
    const std::set<platform::Bookmark> marcas(escolhidos.begin(), escolhidos.end());
    const platform::Field& chave = TB_Work_Cheque->field(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"));
    for (int i = 0; i < TB_Work_Cheque->recordCount(); ++i)
        if (marcas.count(TB_Work_Cheque->bookmarkAt(i))) chaves.push_back(TB_Work_Cheque->valueAt(i, chave).toLongLong());
    return chaves;
}

std::vector<ChequeDaVez> TF_Impressao_Cheque_Brovanta::SelecaoCheques()
{
    Q_Cheque->close();
    Q_Cheque->bind(QStringLiteral("conta"), seq_conta).bind(QStringLiteral("qtde"), Final() - Inicial() + 1).open();
    std::vector<ChequeDaVez> cheques;
    for (Q_Cheque->first(); !Q_Cheque->eof(); Q_Cheque->next())
        cheques.push_back({Q_Cheque->field(QStringLiteral("DOCUMENTO")).asString(), Q_Cheque->field(QStringLiteral("NOMINAL")).asString(),
                           Q_Cheque->field(QStringLiteral("DATA")).asDate(), Q_Cheque->field(QStringLiteral("VALOR")).asFloat(),
                           Q_Cheque->field(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asLargeInt()});
    Q_Cheque->close();
    return cheques;
}

std::vector<std::pair<qint64, double>> TF_Impressao_Cheque_Brovanta::RelerLista()
{
    MostraLista();
    std::vector<std::pair<qint64, double>> linhas;
    for (TB_Work_Cheque->first(); !TB_Work_Cheque->eof(); TB_Work_Cheque->next())
        linhas.emplace_back(TB_Work_Cheque->field(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asLargeInt(),
                            TB_Work_Cheque->field(QStringLiteral("VALOR")).asFloat());
    TB_Work_Cheque->first();
    return linhas;
}

// --- the numbering run --------------------------------------------------------------------------

void TF_Impressao_Cheque_Brovanta::B_PrintClick()
{
    const qint64 inicial = Inicial();
    if (inicial == 0 || Final() == 0) {
        erro(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
        AdrockSpinEdit3->setFocus();
        return;
    }
    if (inicial > Final()) {
        erro(QStringLiteral("Número inicial não pode ser maior que o final !"));
        AdrockSpinEdit3->setFocus();
        return;
    }
    // The run's cheques are taken once: faces, numbers and the list all work on these.
    const std::vector<ChequeDaVez> cheques = SelecaoCheques();
    clausula_in_movimento.clear();
    if (pergunta(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"))) ImprimeCheque(cheques, inicial);

    std::vector<qint64> movimentos;
    QStringList chaves;
    for (const ChequeDaVez& c : cheques) {
        movimentos.push_back(c.movimento);
        chaves << QString::number(c.movimento);
    }
    lista_->Numera(movimentos, inicial);
    clausula_in_movimento = chaves.join(u',');
    MostraLista();

    if (pergunta(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")) && !TB_Work_Cheque->isEmpty()) ImprimeVerso();
    if (pergunta(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?")) && !TB_Work_Cheque->isEmpty()) ImprimeCopia();
    if (pergunta(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"))) MostraRelacao(cheques);

    lista_->TiraDaLista(movimentos);
    MostraLista();
}

LayoutCheque TF_Impressao_Cheque_Brovanta::LayoutDoBancoAtual()
{
    // The layout of the bank in the box, read afresh for each print.
    TB_Banco->close();
    TB_Banco->bind(QStringLiteral("banco"), Banco());
    TB_Banco->open();
    if (TB_Banco->isEmpty()) {
        erro(QStringLiteral("Banco Inexistente !"));
        platform::abortSilently();
    }
    return LayoutDoBanco(*TB_Banco);
}

void TF_Impressao_Cheque_Brovanta::ImprimeCheque(const std::vector<ChequeDaVez>& cheques, qint64 inicial)
{
    if (cheques.empty()) return;
    const LayoutCheque layout = LayoutDoBancoAtual();
    std::vector<qint64> movimentos;
    for (const ChequeDaVez& c : cheques) movimentos.push_back(c.movimento);
    const std::map<qint64, bool> valorNoExtenso = ValorNoExtenso(banco(), movimentos);
    std::vector<FaceCheque> faces;
    std::vector<NumeroCheque> numeros;
    qint64 contador = inicial;
    for (const ChequeDaVez& c : cheques) {
        const auto chave = valorNoExtenso.find(c.movimento);
        faces.push_back({c.valor, c.nominal, c.data, chave != valorNoExtenso.end() && chave->second});
        numeros.push_back({c.movimento, contador++, c.nominal});
    }
    // The movements take their numbers once the job is on its way to the printer: a job the
    // user cancelled, only previewed or the print system refused leaves every one unnumbered.
    if (ImprimeFaces(RDprint1, layout, CidadeEmpresa(banco()), faces)) GravaNumerosCheques(banco(), numeros);
}

void TF_Impressao_Cheque_Brovanta::ImprimeVerso()
{
    const LayoutCheque layout = LayoutDoBancoAtual();
    const auto linhas = RelerLista();
    std::vector<qint64> movimentos;
    for (const auto& l : linhas) movimentos.push_back(l.first);
    const auto titulos = TitulosDosCheques(banco(), movimentos);
    QStringList listas;
    for (qint64 m : movimentos) {
        const auto t = titulos.find(m);
        listas << (t == titulos.end() ? QString() : ListaVerso(t->second));
    }
    ImprimeVersos(RDprint1, layout, listas);
}

void TF_Impressao_Cheque_Brovanta::ImprimeCopia()
{
    TF_Impressao_Cheque_Brovanta_Numero numero(this);
    if (platform::Dialogs::exec(numero) != QDialog::Accepted) return;
    const auto linhas = RelerLista();
    std::vector<qint64> movimentos;
    for (const auto& l : linhas) movimentos.push_back(l.first);
    const auto copias = CopiasDosCheques(banco(), movimentos, Banco());
    std::vector<CopiaCheque> cheques;
    for (const auto& [movimento, valor] : linhas) {
        const auto c = copias.find(movimento);
        CopiaCheque copia = c == copias.end() ? CopiaCheque{} : c->second;
        copia.valor = valor;
        cheques.push_back(std::move(copia));
    }
    const QStringList texto = LinhasCopia(cheques, numero.Numero(), Edit1->text());
    if (!texto.isEmpty()) EnviaCopia(texto);   // no cheque with lines: nothing to send
}

void TF_Impressao_Cheque_Brovanta::MostraRelacao(const std::vector<ChequeDaVez>& cheques)
{
    std::vector<qint64> movimentos;
    QStringList chaves;
    for (const ChequeDaVez& c : cheques) {
        movimentos.push_back(c.movimento);
        chaves << QString::number(c.movimento);
    }
    clausula_in_movimento = chaves.join(u',');
    TF_Rel_Cheque_Emitido relacao(banco(), movimentos, Edit2->text());
    relacao.preview();
}

void TF_Impressao_Cheque_Brovanta::b_versoClick()
{
    if (TB_Work_Cheque->active() && !TB_Work_Cheque->isEmpty()) ImprimeVerso();
}

void TF_Impressao_Cheque_Brovanta::SpeedButton1Click() { ImprimeCopia(); }

void TF_Impressao_Cheque_Brovanta::b_relacaoClick() { MostraRelacao(SelecaoCheques()); }

void TF_Impressao_Cheque_Brovanta::SpeedButton2Click()
{
    if (DBGrid1->selectedBookmarks().isEmpty()) {
        platform::Messages::padrao(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"),
                                   QMessageBox::Information);
        return;
    }
    TF_Relatorio_Recibo recibos(*this, this);
    platform::Dialogs::exec(recibos);
}

void MostraImpressaoCheque(bool modal)
{
    // The window belongs to the library, whatever owner the host passed.
    frame::ExecutaJanela(nullptr, modal, [](QWidget* dono) { return new TF_Impressao_Cheque_Brovanta(dono); });
}

} // namespace tulva::payments::cheques
