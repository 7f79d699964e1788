// "Detalhes Recebimento" (the conversion settlement) and its destination title dialog.
#include "receivables/liquidacao/TF_Recebimento_Titulo_Conversao.h"

#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "receivables/TF_RRelatorioNotaPromissoria.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::receivables::liquidacao {

namespace {

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }
QString moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }
QVariant chaves(const QList<double>& l) { return platform::arrayLiteral(QVariantList(l.begin(), l.end())); }
double numero(const QLineEdit* e) { return platform::parseTypedDecimal(e->text().trimmed()).value_or(0); }
QVariant codigo(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(platform::numberOrZero(t));
}
QString texto(const QVariant& v) { return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 0); }
QString valor(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

} // namespace

int ImprimeNotasPromissorias(platform::Connection& b, const QList<double>& titulos)
{
    frame::LimpaClausulaIn(b, 0);
    frame::GravaClausulaInNumeros(b, 0, QVariantList(titulos.begin(), titulos.end()));
    TF_RRelatorioNotaPromissoria nota(b);
    nota.Q_Relatorio();
    nota.preview();
    return nota.notas();
}

TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TF_Recebimento_Titulo* console)
    : TFilter(console), console_(console)
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    unidade_ = std::make_unique<platform::Transaction>(banco());
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    lbCliente = corpo.label(QStringLiteral("lbCliente"), {});

    Q_Origem = ui.query(QStringLiteral("Q_Recebimento_Titulo"), QStringLiteral(R"(
SELECT w.sequencial_titulo_receber, t.codigo_empresa, s.codigo_especie, t.numero_titulo, t.data_vencimento,
       w.valor_bruto, w.data, t.codigo_cliente
  FROM tulva_fin.work_recebimento w
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo
 ORDER BY t.numero_titulo)"));
    platform::Area origem = corpo.group(QStringLiteral("GroupBox1"), QStringLiteral("Origem"), Arrange::Column, grow());
    DBGrid1 = origem.grid(QStringLiteral("DBGrid1"), ui.source(QStringLiteral("DS_Origem"), Q_Origem),
                          {
                              {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60},
                              {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                              {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                              {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Titulo"), 100},
                              {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                              {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor"), 90},
                          },
                          grow());
    DBGrid1->setReadOnly(true);
    platform::Area botoesOrigem = origem.nested(Arrange::Row);
    b_exclui_origem = botoesOrigem.button(QStringLiteral("b_exclui_origem"), QStringLiteral("E&xclui"));
    botoesOrigem.stretch();
    Label_Total = botoesOrigem.display(QStringLiteral("Label_Total"), QStringLiteral("Total"));

    Q_Titulo_Destino = ui.query(QStringLiteral("Q_Titulo_Destino"), QStringLiteral(R"(
SELECT t.codigo_empresa, t.sequencial_titulo_receber, e.codigo_especie, t.numero_titulo, t.data_vencimento, t.valor
  FROM tulva_fin.titulo_receber t
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_receber = ANY (CAST(:CHAVES AS numeric[]))
 ORDER BY array_position(CAST(:CHAVES AS numeric[]), t.sequencial_titulo_receber))"));
    Q_Titulo_Destino->beforeOpen = [this](platform::Dataset&) { Q_Titulo_Destino->bind(QStringLiteral("CHAVES"), chaves(destinos_)); };
    platform::Area destino = corpo.group(QStringLiteral("GroupBox2"), QStringLiteral("Destino"), Arrange::Column, grow());
    DBGrid2 = destino.grid(QStringLiteral("DBGrid2"), ui.source(QStringLiteral("DS_Titulo_Destino"), Q_Titulo_Destino),
                           {
                               {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60},
                               {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave"), 70},
                               {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
                               {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número Título"), 100},
                               {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80},
                               {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                           },
                           grow());
    DBGrid2->setReadOnly(true);
    platform::Area botoesDestino = destino.nested(Arrange::Row);
    b_adiciona = botoesDestino.button(QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_modifica = botoesDestino.button(QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    b_exclui = botoesDestino.button(QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
    B_Imprime = botoesDestino.button(QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
    botoesDestino.stretch();
    Total_Titulo = botoesDestino.display(QStringLiteral("Total_Titulo"), QStringLiteral("Total"));

    ui.on(b_exclui_origem, [this] { b_exclui_origemClick(); });
    ui.on(b_adiciona, [this] { b_adicionaClick(); });
    ui.on(b_modifica, [this] { b_modificaClick(); });
    ui.on(b_exclui, [this] { b_excluiClick(); });
    ui.on(B_Imprime, [this] { B_ImprimeClick(); });
    ui.on(DBGrid2, &QAbstractItemView::doubleClicked, [this] { b_modificaClick(); });
    detalhe = new TF_Recebimento_Titulo_Conversao_Detalhe(this);
    resize(680, 560);
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao()
{
    Q_Titulo_Destino->beforeOpen = nullptr;
    // Without "OK" the unit goes: the destination titles saved in it with it.
    unidade_.reset();
}

double TF_Recebimento_Titulo_Conversao::TotalOrigens() const
{
    return banco().exec(QStringLiteral("SELECT coalesce(sum(valor_bruto), 0) FROM tulva_fin.work_recebimento")).value(0, 0).toDouble();
}

void TF_Recebimento_Titulo_Conversao::reabreOrigens()
{
    Q_Origem->close();
    Q_Origem->open();
    Label_Total->setText(moeda(TotalOrigens()));
}

void TF_Recebimento_Titulo_Conversao::reabreDestinos()
{
    Q_Titulo_Destino->close();
    Q_Titulo_Destino->open();
    Total_Titulo->setText(moeda(platform::sumOf(*Q_Titulo_Destino, QStringLiteral("VALOR"))));
}

void TF_Recebimento_Titulo_Conversao::Prepara()
{
    reabreOrigens();
    reabreDestinos();
    if (!Q_Origem->isEmpty()) {
        const QVariant cliente = Q_Origem->field(QStringLiteral("CODIGO_CLIENTE")).value();
        lbCliente->setText(texto(cliente) + QStringLiteral(" - ")
                           + banco()
                                 .exec(QStringLiteral("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = :c"),
                                       {{QStringLiteral("c"), cliente}})
                                 .value(0, 0)
                                 .toString());
    }
}

void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick()
{
    if (Q_Origem->isEmpty()) return;
    if (platform::Messages::padrao(QStringLiteral("Deseja excluir registro?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    banco().exec(QStringLiteral("DELETE FROM tulva_fin.work_recebimento WHERE sequencial_titulo_receber = :titulo"),
                 {{QStringLiteral("titulo"), Q_Origem->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()}});
    reabreOrigens();
}

void TF_Recebimento_Titulo_Conversao::b_adicionaClick()
{
    if (Q_Origem->isEmpty()) return;
    QList<double> valores;
    for (Q_Titulo_Destino->first(); !Q_Titulo_Destino->eof(); Q_Titulo_Destino->next())
        valores << Q_Titulo_Destino->field(QStringLiteral("VALOR")).asFloat();
    valor_novo_titulo = ValorNovoTitulo(TotalOrigens(), valores);
    TituloDestino t = PropoeTituloDestino(banco(), Q_Origem->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat(),
                                          Q_Origem->field(QStringLiteral("DATA")).value().toDate(), valor_novo_titulo);
    if (detalhe->Edita(t, true)) destinos_ << t.chave;
    reabreDestinos();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    const double chave = Q_Titulo_Destino->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    const platform::Result r = banco().exec(QStringLiteral(R"(
SELECT t.numero_titulo, t.codigo_empresa, t.codigo_empresa_local, t.codigo_empresa_origem, t.codigo_cliente, t.codigo_empenho,
       t.codigo_representante, t.codigo_indice, t.id_especie_cobranca, t.codigo_banco, e.codigo_especie, t.data_emissao,
       t.data_vencimento_original, t.data_vencimento, t.data_desconto, t.valor, t.multa, t.mora_diaria, t.desconto,
       t.abatimento, t.despesas, t.numero_titulo_banco, t.observacao, t.origem
  FROM tulva_fin.titulo_receber t
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_receber = :chave)"),
                                            {{QStringLiteral("chave"), chave}});
    if (r.rowCount() == 0) return;
    TituloDestino t;
    t.chave = chave;
    t.numero = r.value(0, 0).toString();
    t.empresa = r.value(0, 1);
    t.empresaLocal = r.value(0, 2);
    t.empresaOrigem = r.value(0, 3);
    t.cliente = r.value(0, 4);
    t.empenho = r.value(0, 5);
    t.representante = r.value(0, 6);
    t.indice = r.value(0, 7);
    t.especieCobranca = r.value(0, 8);
    t.codigoBanco = r.value(0, 9);
    t.especie = r.value(0, 10).toString();
    t.emissao = r.value(0, 11).toDate();
    t.vencimentoOriginal = r.value(0, 12).toDate();
    t.vencimento = r.value(0, 13).toDate();
    t.dataDesconto = r.value(0, 14).toDate();
    t.valor = r.value(0, 15).toDouble();
    t.multa = r.value(0, 16).toDouble();
    t.moraDiaria = r.value(0, 17).toDouble();
    t.desconto = r.value(0, 18).toDouble();
    t.abatimento = r.value(0, 19).toDouble();
    t.despesas = r.value(0, 20).toDouble();
    t.numeroBanco = r.value(0, 21).toString();
    t.observacao = r.value(0, 22).toString();
    t.origem = r.value(0, 23).toString();
    detalhe->Edita(t, false);
    reabreDestinos();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    if (platform::Messages::padrao(QStringLiteral("Deseja excluir registro?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const double chave = Q_Titulo_Destino->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    ExcluiTituloDestino(banco(), chave);
    destinos_.removeAll(chave);
    reabreDestinos();
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick()
{
    if (Q_Titulo_Destino->isEmpty()) return;
    ImprimeNotasPromissorias(banco(), {Q_Titulo_Destino->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat()});
}

void TF_Recebimento_Titulo_Conversao::B_OKClick()
{
    try {
        PostaConversao(banco(), destinos_);
    } catch (const platform::Error& e) {
        const QString texto = QString::fromUtf8(e.what());
        platform::Messages::padrao(texto, texto.startsWith(QStringLiteral("Valores")) ? QMessageBox::Warning : QMessageBox::Critical);
        return;
    }
    unidade_->commit();
    console_->Reativa_Sql();
    accept();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick()
{
    unidade_->rollback();
    destinos_.clear();
    reject();
}

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(QWidget* parent) : TFilter(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    Edit_Local = corpo.lineEdit(QStringLiteral("Edit_Local"), QStringLiteral("Local"), at(0, 1));
    Edit_Empresa = corpo.lineEdit(QStringLiteral("Edit_Empresa"), QStringLiteral("Empresa"), at(0, 3));
    Edit_Especie = corpo.lineEdit(QStringLiteral("Edit_Especie"), QStringLiteral("Espécie"), at(1, 1));
    Edit_Numero = corpo.lineEdit(QStringLiteral("Edit_Numero"), QStringLiteral("Número"), at(1, 3));
    Edit_Agente = corpo.lineEdit(QStringLiteral("Edit_Agente"), QStringLiteral("Agente"), at(2, 1));
    Label_Cliente = corpo.display(QStringLiteral("Label_Cliente"), QStringLiteral("Cliente"), at(2, 3));
    Label_Empenho = corpo.label(QStringLiteral("Label_Empenho"), QStringLiteral("Empenho"), at(3, 0));
    Edit_Empenho = corpo.lineEdit(QStringLiteral("Edit_Empenho"), {}, at(3, 1));
    Edit_Especie_Cobranca = corpo.lineEdit(QStringLiteral("Edit_Especie_Cobranca"), QStringLiteral("Espécie Cobrança"), at(3, 3));
    Edit_Banco = corpo.lineEdit(QStringLiteral("Edit_Banco"), QStringLiteral("Banco"), at(4, 1));
    Edit_Indice = corpo.lineEdit(QStringLiteral("Edit_Indice"), QStringLiteral("Moeda"), at(4, 3));
    DateEmissao = corpo.date(QStringLiteral("DateEmissao"), QStringLiteral("Emissão"), at(5, 1));
    DateVencimentoOriginal = corpo.date(QStringLiteral("DateVencimentoOriginal"), QStringLiteral("Vencimento Original"), at(5, 3));
    DateVencimento = corpo.date(QStringLiteral("DateVencimento"), QStringLiteral("Vencimento"), at(6, 1));
    Edit_Valor = corpo.lineEdit(QStringLiteral("Edit_Valor"), QStringLiteral("Valor"), at(6, 3));
    Edit_Multa = corpo.lineEdit(QStringLiteral("Edit_Multa"), QStringLiteral("Multa"), at(7, 1));
    Edit_Mora = corpo.lineEdit(QStringLiteral("Edit_Mora"), QStringLiteral("Mora Diária"), at(7, 3));
    Edit_Desconto = corpo.lineEdit(QStringLiteral("Edit_Desconto"), QStringLiteral("Desconto"), at(8, 1));
    DateDesconto = corpo.date(QStringLiteral("DateDesconto"), QStringLiteral("%  até"), at(8, 3));
    Edit_Numero_Banco = corpo.lineEdit(QStringLiteral("Edit_Numero_Banco"), QStringLiteral("Nº Título Banco"), at(9, 1));
    Edit_Despesas = corpo.lineEdit(QStringLiteral("Edit_Despesas"), QStringLiteral("Despesas"), at(9, 3));
    Memo_Observacao = corpo.make<QPlainTextEdit>(QStringLiteral("Memo_Observacao"), QStringLiteral("Observação"), at(10, 1));
    Edit_Local->setFocus();
    ui.on(DateVencimentoOriginal, &QDateEdit::editingFinished, [this] { DataVencimentoOriginalExit(); });
    resize(620, 440);
}

bool TF_Recebimento_Titulo_Conversao_Detalhe::Edita(TituloDestino& t, bool novo)
{
    titulo_ = t;
    novo_ = novo;
    plano_contas_unificado = frame::LeConfig(banco(), QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    Edit_Local->setText(texto(t.empresaLocal));
    Edit_Empresa->setText(texto(t.empresa));
    Edit_Especie->setText(t.especie);
    Edit_Numero->setText(t.numero);
    Edit_Agente->setText(texto(t.representante));
    Label_Cliente->setText(texto(t.cliente) + QStringLiteral(" - ")
                           + banco()
                                 .exec(QStringLiteral("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = :c"),
                                       {{QStringLiteral("c"), t.cliente}})
                                 .value(0, 0)
                                 .toString());
    Edit_Empenho->setText(texto(t.empenho));
    Edit_Especie_Cobranca->setText(texto(t.especieCobranca));
    Edit_Banco->setText(texto(t.codigoBanco));
    Edit_Indice->setText(texto(t.indice));
    DateEmissao->setDate(t.emissao.isValid() ? t.emissao : QDate::currentDate());
    DateVencimentoOriginal->setDate(t.vencimentoOriginal.isValid() ? t.vencimentoOriginal : DateEmissao->date());
    DateVencimento->setDate(t.vencimento.isValid() ? t.vencimento : DateVencimentoOriginal->date());
    Edit_Valor->setText(valor(t.valor));
    Edit_Multa->setText(valor(t.multa));
    Edit_Mora->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(t.moraDiaria, 'f', 4));
    Edit_Desconto->setText(valor(t.desconto));
    DateDesconto->setDate(t.dataDesconto.isValid() ? t.dataDesconto : DateEmissao->date());
    DateDesconto->setEnabled(t.desconto != 0);
    Edit_Numero_Banco->setText(t.numeroBanco);
    Edit_Despesas->setText(valor(t.despesas));
    Memo_Observacao->setPlainText(t.observacao);
    if (platform::Dialogs::exec(*this) != QDialog::Accepted) return false;
    t = titulo_;
    return true;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DataVencimentoOriginalExit()
{
    if (!novo_) return;
    DateVencimento->setDate(DateVencimentoOriginal->date());
    DateVencimento->setEnabled(false);
    Edit_Indice->setFocus();
}

bool TF_Recebimento_Titulo_Conversao_Detalhe::Grava()
{
    TituloDestino t = titulo_;
    t.empresaLocal = codigo(Edit_Local);
    t.empresa = codigo(Edit_Empresa);
    t.especie = Edit_Especie->text().trimmed();
    t.numero = Edit_Numero->text().trimmed();
    t.representante = codigo(Edit_Agente);
    t.empenho = codigo(Edit_Empenho);
    t.especieCobranca = codigo(Edit_Especie_Cobranca);
    t.codigoBanco = codigo(Edit_Banco);
    t.indice = codigo(Edit_Indice);
    t.emissao = DateEmissao->date();
    t.vencimentoOriginal = DateVencimentoOriginal->date();
    t.vencimento = DateVencimento->date();
    t.valor = numero(Edit_Valor);
    t.multa = numero(Edit_Multa);
    t.moraDiaria = numero(Edit_Mora);
    t.desconto = numero(Edit_Desconto);
    t.dataDesconto = t.desconto != 0 ? DateDesconto->date() : QDate();
    t.numeroBanco = Edit_Numero_Banco->text();
    t.despesas = numero(Edit_Despesas);
    t.observacao = Memo_Observacao->toPlainText().left(1024);
    const QString recusa = ConfereEmpenhoDestino(banco(), t, plano_contas_unificado);
    if (!recusa.isEmpty()) {
        platform::Messages::padrao(recusa, QMessageBox::Critical);
        return false;
    }
    // A savepoint of the conversion's unit: a refused title leaves the others as they were.
    platform::Transaction gravacao(banco());
    GravaTituloDestino(banco(), t);
    gravacao.commit();
    titulo_ = t;
    return true;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::B_OKClick()
{
    if (Grava()) accept();
}

} // namespace tulva::receivables::liquidacao
