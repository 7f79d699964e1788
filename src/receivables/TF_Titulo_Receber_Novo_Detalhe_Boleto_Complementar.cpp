// "Título a Receber Detalhe - Boleto Complementar": a new title, with its own boleto, made from
// an open title whose boleto was issued.
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "boleto_web/BoletosPlugBoleto.h"
#include "boleto_web/ClientePlugBoleto.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "receivables/ParcelasTitulo.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "settlement/GravaLiquidacao.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::receivables {

using namespace Qt::StringLiterals;
using platform::Arrange;
using platform::at;
using platform::Messages;

namespace {

// The accounts of a company or of a company having it as a branch.
const char* const kCondicaoEmpresa = R"(
           AND (c.codigo_empresa = :CODIGO_EMPRESA
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :CODIGO_EMPRESA)))";

// The titles made from a title by its conversions, with what the viewer shows.
const char* const kSqlTituloGerado = R"(
    SELECT t.*, cc.numero_conta,
           t.codigo_empresa_local || ' - ' || el.razao_social AS razao_social_empresa_origem,
           t.codigo_empresa || ' - ' || e.razao_social AS razao_social_empresa,
           t.sequencial_especie_titulo || ' - ' || et.descricao AS descricao_especie_titulo,
           t.codigo_cliente || ' - ' || cli.razao_social AS razao_social_cliente,
           t.codigo_cliente_emitente || ' - ' || emi.razao_social AS emitente,
           t.codigo_representante || ' - ' || r.razao_social AS razao_social_representante,
           t.codigo_empenho || ' - ' || emh.descricao AS descricao_empenho,
           t.codigo_objeto_custo || ' - ' || oc.descricao AS descricao_objeto_custo,
           t.id_especie_cobranca || ' - ' || ec.descricao AS descricao_especie_cobranca,
           t.codigo_banco || ' - ' || b.nome AS nome_banco,
           cc.numero_conta || ' - ' || cc.nome AS nome_conta_corrente,
           t.codigo_indice || ' - ' || i.descricao AS descricao_indice,
           tulva_fin_pkg_titulo_receber.valor_atualizado(t.sequencial_titulo_receber) AS valor_atualizado,
           substr(t.observacao, 1, 250) AS desc_observacao
      FROM tulva_fin.titulo_receber t
      LEFT JOIN tulva_fis.empresa el ON el.codigo_empresa = t.codigo_empresa_local
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
      LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN tulva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
      LEFT JOIN tulva_fin.cliente emi ON emi.codigo_cliente = t.codigo_cliente_emitente
      LEFT JOIN tulva_fin.representante r ON r.codigo_representante = t.codigo_representante
      LEFT JOIN tulva_ger.empenho emh ON emh.codigo_empenho = t.codigo_empenho
      LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = t.codigo_objeto_custo
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
      LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
      LEFT JOIN tulva_fin.indice i ON i.codigo_indice = t.codigo_indice
     WHERE t.sequencial_titulo_receber IN (
           SELECT d.sequencial_titulo_destino
             FROM tulva_fin.item_conversao_receber o
             JOIN tulva_fin.item_conversao_receber d ON d.sequencial_conversao = o.sequencial_conversao
            WHERE o.sequencial_titulo_origem = :sequencial_titulo_receber AND d.sequencial_titulo_destino IS NOT NULL)
     ORDER BY t.sequencial_titulo_receber)";

// Null counts as 0, which the code below relies on: a key of 0 stands for "none", as in the tests
// for a generated title or a correspondent account.
double Numero(const QVariant& v) { return platform::valueOrZero(v); }

// Trimmed, so padding from the database does not show in the joined captions.
QString Texto(const QVariant& v) { return platform::textOf(v).trimmed(); }

} // namespace

// The window works on the title its opener shows. It keeps a pointer to the detail, which is also
// its Qt parent and so outlives it, and reads the origin title from there through linha() and
// lista() instead of querying it again.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TF_Titulo_Receber_Novo_Detalhe* detalhe)
    : TF_Consult_Form5(detalhe), detalhe_(detalhe)
{
    setObjectName(u"F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"_s);
    setWindowTitle(u"Título a Receber Detalhe - Boleto Complementar"_s);
    // Taken from the detail's query, so this window reads and writes in the same database as the
    // screen that opened it.
    platform::Database* db = detalhe->Q_Titulo_Receber->database();
    platform::FormBuilder ui(this, db);
    // One button serves both directions: it records the complementary title, and after that it
    // undoes it. Modo switches the caption, and B_GravarClick reads the caption to know which is
    // meant.
    B_Gravar = AdicionaBotao(u"B_Gravar"_s, u"&Gravar"_s, u"Gravar boleto complementar"_s, B_Localiza);
    EscondeBotao(B_Localiza);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    txtCliente = corpo.display(u"txtCliente"_s, u"Cliente"_s, at(0, 1, 1, 3));
    edtTitulo = corpo.lineEdit(u"edtTitulo"_s, u"Título"_s, at(1, 1));
    // Builds one row of the grid: number field, search button and description. The references hand
    // the created widgets back to the members. Codes have no decimals, and the label alone goes
    // through fromUtf8, because it carries accents while the object names are plain ASCII.
    const auto campo = [&](platform::TNumEdit*& edit, QPushButton*& botao, QLabel*& descricao, const char* nomeEdit,
                           const char* nomeBotao, const char* nomeDescricao, const char* rotulo, int linha) {
        edit = corpo.numEdit(QString::fromLatin1(nomeEdit), {}, QString::fromUtf8(rotulo), at(linha, 1));
        edit->Decimals = 0;
        botao = corpo.button(QString::fromLatin1(nomeBotao), u"..."_s, at(linha, 2));
        botao->setFixedWidth(25);
        descricao = corpo.label(QString::fromLatin1(nomeDescricao), {}, at(linha, 3));
    };
    campo(edtContaContabil, btnContaContabil, txtDescricaoContaContabil, "edtContaContabil", "btnContaContabil",
          "txtDescricaoContaContabil", "Conta Contábil", 2);
    campo(edtEspecieCobranca, btnEspecieCobranca, txtDescricaoEspecieCobranca, "edtEspecieCobranca", "btnEspecieCobranca",
          "txtDescricaoEspecieCobranca", "Espécie Cobrança", 3);
    campo(edtBanco, btnBanco, txtDescricaoBanco, "edtBanco", "btnBanco", "txtDescricaoBanco", "Banco", 4);
    campo(edtContaCorrente, btnContaCorrente, txtDescricaoContaCorrente, "edtContaCorrente", "btnContaCorrente",
          "txtDescricaoContaCorrente", "Conta Corrente", 5);
    edtDataVencimento = corpo.date(u"edtDataVencimento"_s, u"Data Vencimento"_s, at(6, 1));
    // Index 0 is the open value and index 1 the updated one; cxRadioGroupValorClick and
    // B_GravarClick depend on this order.
    cxRadioGroupValor = corpo.radioGroup(u"cxRadioGroupValor"_s, {}, u"Valor"_s, {u"Aberto"_s, u"Atualizado"_s}, at(7, 0, 1, 2));
    txtValor = corpo.display(u"txtValor"_s, {}, at(7, 3));
    corpo.stretchColumn(3);

    Q_TituloReceberGerado = ui.query(u"Q_TituloReceberGerado"_s, QString::fromUtf8(kSqlTituloGerado));
    // Formats are set after opening, when the result's fields are there. MORA_DIARIA gets four
    // decimals because a daily amount can be tiny: 0.0333 would read as 0.03 with two.
    Q_TituloReceberGerado->afterOpen = [this](platform::Dataset& d) {
        for (const char* c : {"VALOR", "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO"})
            d.field(QString::fromLatin1(c)).displayFormat = u",0.00"_s;
        d.field(u"MORA_DIARIA"_s).displayFormat = u",0.0000"_s;
    };
    DS_TituloReceberGerado = ui.source(u"DS_TituloReceberGerado"_s, Q_TituloReceberGerado);
    // A row here means that a boleto exists for the title. Undoing is then refused, and printing
    // turns into a reprint.
    Q_VerificaBoleto = ui.query(u"Q_VerificaBoleto"_s, uR"(
        SELECT b.id_titulo_receber_boleto FROM tulva_fin.titulo_receber_boleto b
         WHERE b.sequencial_titulo_receber = :sequencial_titulo_receber)"_s);

    ui.on(btnContaContabil, [this] { btnContaContabilClick(); });
    ui.on(btnEspecieCobranca, [this] { btnEspecieCobrancaClick(); });
    ui.on(btnBanco, [this] { btnBancoClick(); });
    ui.on(btnContaCorrente, [this] { btnContaCorrenteClick(); });
    // editingFinished comes from the user leaving the field or pressing Enter, not from setValue
    // in code. That is why the search buttons call the exit methods themselves after filling a
    // field.
    ui.on(edtContaContabil, &QLineEdit::editingFinished, [this] { edtContaContabilExit(); });
    ui.on(edtEspecieCobranca, &QLineEdit::editingFinished, [this] { edtEspecieCobrancaExit(); });
    ui.on(edtBanco, &QLineEdit::editingFinished, [this] { edtBancoExit(); });
    ui.on(edtContaCorrente, &QLineEdit::editingFinished, [this] { edtContaCorrenteExit(); });
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtBanco), static_cast<QLineEdit*>(edtContaCorrente)}) e->installEventFilter(this);
    // Qt emits clicked for user action and not for setItemIndex, so FormShow calls the handler
    // itself to fill the value.
    for (QRadioButton* r : cxRadioGroupValor->findChildren<QRadioButton*>())
        ui.on(r, &QRadioButton::clicked, [this] { cxRadioGroupValorClick(); });
    ui.on(B_Gravar, [this] { B_GravarClick(); });
    ui.on(b_imprime, [this] { b_imprimeClick(); });
    ui.on(b_detalhe, [this] { b_detalheClick(); });
    cxRadioGroupValor->setItemIndex(1);
}

// A value from the detail's current row. It is read at the moment of the call, so the row must not
// move while this window is working.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::linha(const char* campo) const
{
    return detalhe_->Q_Titulo_Receber->field(QString::fromLatin1(campo)).value();
}

// A value from the titles list's current row, which supplies the origin's key (CHAVE), the company
// codes and the customer and species used in the number search.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::lista(const char* campo) const
{
    return detalhe_->Lista().Q_Titulo_Receber->field(QString::fromLatin1(campo)).value();
}

// FormShow runs queries that may throw, so platform::Guarded stands between it and Qt's event
// handling.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::showEvent(QShowEvent* event)
{
    TF_Consult_Form5::showEvent(event);
    platform::Guarded([this] { FormShow(); });
}

// Fills the screen with a proposal taken from the origin title. Nothing is written to the database
// until B_GravarClick.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow()
{
    txtCliente->setText(Texto(linha("CODIGO_CLIENTE")) + u" - "_s + Texto(linha("RAZAO_SOCIAL")));
    edtContaContabil->setValue(Numero(linha("CODIGO_EMPENHO")));
    edtEspecieCobranca->setValue(Numero(linha("ID_ESPECIE_COBRANCA")));
    // A title that goes through a correspondent bank proposes that bank and its account. Number
    // and key of the account are set together from the same source, because saving validates the
    // number but sends the key.
    if (platform::isNull(linha("BANCO_CORRESPONDENTE"))) {
        edtBanco->setValue(Numero(linha("CODIGO_BANCO")));
        edtContaCorrente->setValue(Numero(linha("NUMERO_CONTA")));
        v_sequencial_conta_corrente = Numero(linha("SEQUENCIAL_CONTA_CORRENTE"));
    } else {
        edtBanco->setValue(Numero(linha("BANCO_CORRESPONDENTE")));
        edtContaCorrente->setValue(Numero(linha("NUMERO_CONTA_CORRESPONDENTE")));
        v_sequencial_conta_corrente = Numero(linha("SEQ_CONTA_CORRESPONDENTE"));
    }
    cxRadioGroupValorClick();
    // The descriptions come straight from the row instead of through the exit methods:
    // edtEspecieCobrancaExit would clear the account just filled in, and the others could stop the
    // opening with a warning.
    txtDescricaoContaContabil->setText(Texto(linha("DESCRICAO_EMPENHO")));
    txtDescricaoEspecieCobranca->setText(Texto(linha("DESCRICAO_ESPECIE_COBRANCA")));
    txtDescricaoBanco->setText(Texto(linha("NOME_BANCO")));
    txtDescricaoContaCorrente->setText(Texto(linha("NOME_CONTA_CORRENTE")));
    const QDate hoje = frame::DataServidor(detalhe_->Q_Titulo_Receber->database()->connection()).date();
    const QDate vencimento = linha("DATA_VENCIMENTO").toDate();
    // The later of due date and today by the server's date: a title due in 5 days keeps its due
    // date, and one overdue by 5 days proposes today.
    edtDataVencimento->setDate(vencimento.isValid() && vencimento > hoje ? vencimento : hoje);
    // Must come before the next line, which shows the number this call leaves in v_numero_titulo.
    ProximoNumeroTitulo(Numero(lista("CHAVE")));
    edtTitulo->setText(v_numero_titulo);
    Modo(false);
}

// Sets the window's one state. The caption is more than text, as B_GravarClick compares it with
// "&Gravar"; if it is changed here, it has to change there too. Detail and print need a generated
// title, so they are open in the saved state alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Modo(bool gravado)
{
    B_Gravar->setText(gravado ? u"&Desfazer"_s : u"&Gravar"_s);
    b_detalhe->setEnabled(gravado);
    b_imprime->setEnabled(gravado);
    B_Gravar->setEnabled(true);
}

// Finds a number for the new title: it starts from the origin's number and moves on while the
// candidate is taken. The result is a proposal, since B_GravarClick sends whatever text edtTitulo
// holds by then.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ProximoNumeroTitulo(double titulo)
{
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    const double empresa = Numero(lista("CODIGO_EMPRESA"));
    // The number of a title, parted as the instalments are, and the next instalment's number.
    const auto seguinte = [&](double chave) {
        // The left join keeps the title's row when its company has no settings; the separator is
        // then empty.
        const auto r = banco.exec(uR"(
            SELECT t.numero_titulo, p.separador_sufixo_parcela
              FROM tulva_fin.titulo_receber t
              LEFT JOIN tulva_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
             WHERE t.sequencial_titulo_receber = :sequencial)"_s,
                                  {{u"sequencial"_s, chave}});
        const NumeroDividido d = DivideNumeroTitulo(r.value(0, 0).toString(), r.value(0, 1).toString(), {.terceiroSeparador = {}, .somenteDigitos = true});
        // A number with no prefix uses its counter in that place: with a counter of 5, the
        // formatter receives "5" as prefix and 5 as instalment. A suffix does not go through the
        // formatter and is put back after a slash.
        const int n = d.contador;
        QString numero = frame::FormataNumeroTituloReceber(banco, d.prefixo.trimmed().isEmpty() ? QString::number(n) : d.prefixo,
                                                           QString(), QString(), n, empresa);
        if (!d.sufixo.isEmpty()) numero += u'/' + d.sufixo;
        return numero;
    };
    // The first candidate comes from the origin itself. The loop below stops after 1000 rounds, so
    // titles whose numbers lead to one another in a circle cannot hang the window; the last
    // candidate is then kept.
    QString numero = seguinte(titulo);
    // A number taken by a title of the same company, customer and species moves to the next
    // instalment of that title, again and again; one that gives itself back ends the search.
    for (int voltas = 0; voltas < 1000; ++voltas) {
        // No wildcard is added to the number, so LIKE works as an equality unless the number
        // itself contains % or _. Among several matches the lowest key is followed.
        const auto achado = banco.exec(uR"(
            SELECT t.sequencial_titulo_receber FROM tulva_fin.titulo_receber t
             WHERE t.numero_titulo LIKE :NUMERO_TITULO AND t.codigo_empresa = :CODIGO_EMPRESA
               AND t.codigo_cliente = :CODIGO_CLIENTE AND t.sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO
             ORDER BY t.sequencial_titulo_receber LIMIT 1)"_s,
                                       {{u"NUMERO_TITULO"_s, numero}, {u"CODIGO_EMPRESA"_s, empresa},
                                        {u"CODIGO_CLIENTE"_s, lista("CODIGO_CLIENTE")},
                                        {u"SEQUENCIAL_ESPECIE_TITULO"_s, lista("SEQUENCIAL_ESPECIE_TITULO")}});
        // No match means the number is free and the search is over.
        if (achado.rowCount() == 0 || achado.value(0, 0).toDouble() <= 0) break;
        const QString proximo = seguinte(achado.value(0, 0).toDouble());
        if (proximo == numero) break;
        numero = proximo;
    }
    v_numero_titulo = numero;
}

// Whatever index is not 0 counts as the updated value. B_GravarClick uses the same test, so the
// amount shown and the kind of value sent agree. The amount is display only and is not sent.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick()
{
    const double v = Numero(linha(cxRadioGroupValor->itemIndex() != 0 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO"));
    txtValor->setText(platform::formatNumber(u"###,###,##0.00"_s, v));
}

// The fragment begins with AND and refers to an alias c, so it must follow an existing WHERE in a
// statement whose account table is named c. When nUtilizaEmpresaLocal is not 1 it is empty, and
// the statement then has no CODIGO_EMPRESA parameter.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::condicaoEmpresa() const
{
    return detalhe_->nUtilizaEmpresaLocal == 1 ? QString::fromUtf8(kCondicaoEmpresa) : QString();
}

// The base search is wrapped as x so that the optional part below can join on the "Código" column
// while the word filter stays inside.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick()
{
    edtContaContabil->setFocus();
    frame::TF_PesquisaGlobal dialogo(this);
    QString sql = uR"(
        SELECT x.* FROM (
          SELECT empenho.descricao AS "Descrição", empenho.codigo_empenho AS "Código"
            FROM tulva_ger.empenho empenho
            JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = empenho.codigo_grupo_empenho
           WHERE g.tipo IN ('R', 'I') AND empenho.ativo = 1 AND empenho.tipo_empenho_financeiro = 1
             AND empenho.descricao LIKE :wordsearch) x)"_s;
    // With a unified chart of accounts the code must also exist as an account of the title's
    // company, or of a company that has it as a branch, and must be a leaf: possui_filhos = 0
    // drops the accounts that have others below them.
    if (detalhe_->plano_contas_unificado == 1) {
        sql += uR"(
          JOIN tulva_fis.conta_contabil cc ON cc.conta = x."Código"
         WHERE (cc.codigo_empresa = :empresa
                OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
           AND tulva_fis_pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"_s;
        dialogo.Query->bind(u"empresa"_s, lista("CODIGO_EMPRESA"));
    }
    // The ordering is added last because the optional join and WHERE have to come before it.
    // Column 2 is the code, which is also the column returned.
    dialogo.Query->setSql(sql + u" ORDER BY 2"_s);
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    QVariant escolhido;
    dialogo.Open(escolhido);
    // A null result means nothing was chosen; the field keeps its content and no check runs.
    if (platform::isNull(escolhido)) return;
    edtContaContabil->setValue(Numero(escolhido));
    edtContaContabilExit();
}

// Shows the description and then validates the code. An empty field is accepted. A rejected code
// brings the focus back and aborts, so the search button's action stops too.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit()
{
    if (edtContaContabil->text().trimmed().isEmpty()) return;
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    const double codigo = edtContaContabil->Value();
    txtDescricaoContaContabil->setText(Texto(frame::BuscaValor(banco, u"TULVA_GER.EMPENHO"_s, u"descricao"_s, u"codigo_empenho"_s, codigo)));
    if (detalhe_->plano_contas_unificado == 1) detalhe_->verifica_conta_contabil(codigo);
    const auto r = banco.exec(uR"(SELECT e.ativo, e.tipo_empenho_financeiro FROM tulva_ger.empenho e WHERE e.codigo_empenho = :codigo)"_s,
                              {{u"codigo"_s, codigo}});
    // Decides the wording alone: the same checks speak of "Conta Contábil" when the chart is
    // unified and of "Empenho" otherwise.
    const bool plano = detalhe_->plano_contas_unificado != 0;
    QString aviso;
    // A code that does not exist is reported as deactivated. This test comes first because the
    // next one reads the row and needs it to be there.
    if (r.rowCount() == 0 || r.value(0, 0).toInt() == 0)
        aviso = plano ? u"Conta Contábil Desativada!!"_s : u"Empenho Desativado!!"_s;
    else if (r.value(0, 1).toInt() == 0)
        aviso = plano ? u"Conta Contábil não ativada para Financeiro!!"_s : u"Empenho não ativado para Financeiro!!"_s;
    if (aviso.isEmpty()) return;
    Messages::advertencia(aviso);
    edtContaContabil->setFocus();
    platform::abortSilently();
}

// The code is the first column in this search, so ResultField is 1, where the account and bank
// searches use 2.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick()
{
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(uR"(
        SELECT id_especie_cobranca AS "Código", descricao AS "Descrição"
          FROM tulva_fin.especie_cobranca WHERE descricao LIKE :wordsearch ORDER BY 1)"_s);
    dialogo.ResultField = 1;
    dialogo.WordSearch = true;
    QVariant escolhido;
    dialogo.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    edtEspecieCobranca->setValue(Numero(escolhido));
    edtEspecieCobrancaExit();
}

// A change of species can change the bank, and with it the account, so this method resets the
// account and decides whether the bank stays editable. An empty species returns early and leaves
// bank and account as they are.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit()
{
    if (edtEspecieCobranca->text().trimmed().isEmpty()) {
        txtDescricaoEspecieCobranca->setText(u"< Todos >"_s);
        return;
    }
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    const double especie = edtEspecieCobranca->Value();
    txtDescricaoEspecieCobranca->setText(
        Texto(frame::BuscaValor(banco, u"TULVA_FIN.Especie_Cobranca"_s, u"Descricao"_s, u"id_especie_cobranca"_s, especie)));
    const auto r = banco.exec(uR"(SELECT e.tipo, e.codigo_banco FROM tulva_fin.especie_cobranca e WHERE e.id_especie_cobranca = :e)"_s,
                              {{u"e"_s, especie}});
    // Done before the bank is filled in: edtBancoExit may load that bank's default account, and
    // clearing afterwards would wipe it out.
    LimpaContaCorrente();
    // A collected species names its bank: the bank is filled and locked, unless the title
    // goes through a correspondent bank.
    const bool trava = r.rowCount() > 0 && r.value(0, 0).toString().trimmed() == u"CO"_s
                       && platform::isNull(lista("BANCO_CORRESPONDENTE"));
    if (trava) {
        // The order counts. With OldCodBanco 10 and a species of bank 20, the exit method sees a
        // change and may load bank 20's account; the enter method then stores 20, so leaving the
        // field later with 20 keeps the account. A species without a bank gives 0, and the exit
        // method aborts before the lock below.
        edtBanco->setValue(Numero(r.value(0, 1)));
        edtBancoExit();
        edtBancoEnter();
    }
    // Runs for both outcomes, so choosing another kind of species afterwards frees the bank again.
    edtBanco->setEnabled(!trava);
    edtBanco->setStyleSheet(trava ? u"background-color: palette(button);"_s : QString());
    btnBanco->setEnabled(!trava);
}

// Number, description and key are emptied together, because a key left behind would be sent on
// saving although the screen shows no account.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::LimpaContaCorrente()
{
    edtContaCorrente->clear();
    txtDescricaoContaCorrente->clear();
    v_sequencial_conta_corrente = 0;
}

// Fills in the chosen code and hands over to edtBancoExit, which loads the name and possibly the
// default account, just as for a typed code.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick()
{
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(uR"(
        SELECT nome AS "Nome", codigo_banco AS "Código" FROM tulva_fin.banco WHERE nome LIKE :wordsearch ORDER BY 1)"_s);
    dialogo.ResultField = 2;
    dialogo.WordSearch = true;
    QVariant escolhido;
    dialogo.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    edtBanco->setValue(Numero(escolhido));
    edtBancoExit();
}

// Remembers the bank as the starting point for edtBancoExit, which loads a default account when
// the code differs from it. An empty field counts as 0.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter()
{
    OldCodBanco = edtBanco->text().trimmed().isEmpty() ? 0 : edtBanco->Value();
}

// Validates the bank and may propose its account. It aborts on an empty or unknown code, so steps
// a caller has after it run for a known bank alone.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit()
{
    const double codigo = edtBanco->Value();
    // Zero covers the empty field as well. It is refused without a message, after the description
    // is cleared.
    if (codigo == 0) {
        NewCodBanco = 0;
        txtDescricaoBanco->clear();
        platform::abortSilently();
    }
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    const auto r = banco.exec(uR"(SELECT b.nome FROM tulva_fin.banco b WHERE b.codigo_banco = :codigo)"_s, {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) {
        Messages::advertencia(u"Banco inválido! Verifique!"_s);
        platform::abortSilently();
    }
    txtDescricaoBanco->setText(r.value(0, 0).toString());
    NewCodBanco = codigo;
    // The default account is loaded when the setting is 1 and the bank has changed. Without the
    // comparison, passing through the field would overwrite an account chosen by hand.
    if (platform::valueOrZero(frame::LeConfig(banco, u"conta_corrente_titulo_receber"_s)) == 1 && NewCodBanco != OldCodBanco) {
        const auto conta = banco.exec(uR"(
            SELECT c.sequencial_conta_corrente, c.numero_conta
              FROM tulva_fin.banco b
              JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
             WHERE b.codigo_banco = :codigo)"_s + condicaoEmpresa(),
                                      {{u"codigo"_s, codigo}, {u"CODIGO_EMPRESA"_s, lista("CODIGO_EMPRESA")}});
        // A bank with no default account, or whose account the company condition rejects, yields
        // no row, and the account on screen stays.
        if (conta.rowCount() > 0 && !conta.value(0, 1).isNull()) {
            v_sequencial_conta_corrente = conta.value(0, 0).toDouble();
            edtContaCorrente->setValue(conta.value(0, 1).toDouble());
        }
    }
}

// Searches the accounts of the bank on screen by name and returns the requested column of the
// chosen row, counted from 1: column 5 is the account's key, column 1 its number. The result is
// null when nothing is chosen.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno)
{
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(uR"(
        SELECT c.numero_conta AS "Conta", c.nome AS "Nome", b.nome AS "Banco", a.nome AS "Agência",
               c.sequencial_conta_corrente AS "ID"
          FROM tulva_fin.conta_corrente c
          JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
          JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco
         WHERE b.codigo_banco = :CODIGO_BANCO AND c.nome LIKE :WORDSEARCH)"_s
                          + condicaoEmpresa() + u" ORDER BY 1"_s);
    dialogo.Query->bind(u"CODIGO_BANCO"_s, edtBanco->Value());
    // Bound under the same test that condicaoEmpresa uses, because the parameter exists in the
    // text only then.
    if (detalhe_->nUtilizaEmpresaLocal == 1) dialogo.Query->bind(u"CODIGO_EMPRESA"_s, lista("CODIGO_EMPRESA_LOCAL"));
    dialogo.ResultField = colunaRetorno;
    dialogo.WordSearch = true;
    QVariant escolhido;
    dialogo.Open(escolhido);
    return escolhido;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick()
{
    edtContaCorrente->setFocus();
    // The key is asked for instead of the number, since one number can belong to several accounts,
    // the case that edtContaCorrenteExit handles.
    const QVariant chave = pesquisaContaCorrente(5);
    if (platform::isNull(chave)) return;
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    v_sequencial_conta_corrente = Numero(chave);
    const auto r = banco.exec(uR"(SELECT c.numero_conta, c.nome FROM tulva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = :c)"_s,
                              {{u"c"_s, chave}});
    if (r.rowCount() == 0) return;
    edtContaCorrente->setValue(r.value(0, 0).toDouble());
    txtDescricaoContaCorrente->setText(r.value(0, 1).toString());
}

// Turns the typed number into the account's key within the bank on screen. One match is taken,
// none empties the fields, and several let the user choose.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit()
{
    // An empty or zero number means no account, so key and description go as well.
    if (edtContaCorrente->Value() == 0) {
        v_sequencial_conta_corrente = 0;
        txtDescricaoContaCorrente->clear();
        return;
    }
    try {
        platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
        const auto r = banco.exec(uR"(
            SELECT c.sequencial_conta_corrente, c.nome
              FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.numero_conta = :conta)"_s
                                      + condicaoEmpresa() + u" ORDER BY 1"_s,
                                  {{u"banco"_s, edtBanco->Value()}, {u"conta"_s, edtContaCorrente->text().trimmed()},
                                   {u"CODIGO_EMPRESA"_s, lista("CODIGO_EMPRESA_LOCAL")}});
        // The key changes together with the description, so what is saved is what the user sees.
        if (r.rowCount() == 1) {
            v_sequencial_conta_corrente = r.value(0, 0).toDouble();
            txtDescricaoContaCorrente->setText(r.value(0, 1).toString());
        } else if (r.rowCount() == 0) {
            LimpaContaCorrente();
        } else {
            Messages::advertencia(u"Existem várias contas correntes com o número informado..\r Informe a conta corrente desejada na pesquisa a seguir!"_s);
            const QVariant chave = pesquisaContaCorrente(5);
            // Giving up the choice leaves no account at all. Keeping the ambiguous number would
            // leave it on screen without a key that belongs to it.
            if (platform::isNull(chave)) {
                edtContaCorrente->setValue(0);
                txtDescricaoContaCorrente->clear();
                v_sequencial_conta_corrente = 0;
            } else {
                v_sequencial_conta_corrente = Numero(chave);
                // The name is taken from the rows already read, matched by key, so no further
                // query is needed.
                for (int i = 0; i < r.rowCount(); ++i)
                    if (r.value(i, 0).toDouble() == v_sequencial_conta_corrente) txtDescricaoContaCorrente->setText(r.value(i, 1).toString());
            }
        }
    } catch (const platform::Abort&) {
        // Abort has a handler of its own so that a cancelled action stays cancelled; the catch-all
        // below would swallow it.
        throw;
    } catch (...) {
        // Other failures, such as a database error, end as "no account" without a message.
        LimpaContaCorrente();
    }
}

// Returns 0 both before the query was opened and when the origin has no generated title, so
// callers need a single test. With several generated titles the query's order puts the lowest key
// first, and that one is on hand after ReabreGerado.
double TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() const
{
    if (!Q_TituloReceberGerado->active() || Q_TituloReceberGerado->isEmpty()) return 0;
    return Q_TituloReceberGerado->field(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat();
}

// Looks for the generated titles by the origin's key, through the conversion items that link the
// two. It is called after each save or undo and before printing or showing details, so these work
// on what the database holds now.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::ReabreGerado()
{
    Q_TituloReceberGerado->close();
    Q_TituloReceberGerado->bind(u"sequencial_titulo_receber"_s, lista("CHAVE"));
    Q_TituloReceberGerado->open();
}

// Records or undoes the conversion, depending on the button's caption. In both directions the
// outcome is judged by reading the generated title back, and the window changes state only when
// that confirms it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick()
{
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    const double origem = Numero(lista("CHAVE"));
    if (B_Gravar->text() == u"&Gravar"_s) {
        // Checked again although the exit methods validate: the proposal that FormShow fills in
        // does not pass through them. The focus moves only to an enabled field, since the species
        // may have locked the bank.
        if (banco.exec(uR"(SELECT 1 FROM tulva_fin.banco WHERE codigo_banco = :b)"_s, {{u"b"_s, edtBanco->Value()}}).rowCount() == 0) {
            Messages::advertencia(u"Banco inválido! Verifique!"_s);
            if (edtBanco->isEnabled()) edtBanco->setFocus();
            platform::abortSilently();
        }
        // The number must exist in the chosen bank, and under the company condition where that
        // applies. One match or more is enough here, because the exact account goes by its key in
        // the call below.
        const auto contas = banco.exec(uR"(
            SELECT count(*) FROM tulva_fin.conta_corrente c
              JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
             WHERE a.codigo_banco = :banco AND c.numero_conta = :conta)"_s + condicaoEmpresa(),
                                       {{u"banco"_s, edtBanco->Value()}, {u"conta"_s, edtContaCorrente->text().trimmed()},
                                        {u"CODIGO_EMPRESA"_s, lista("CODIGO_EMPRESA_LOCAL")}});
        if (contas.value(0, 0).toInt() == 0) {
            Messages::advertencia(u"Número da conta inválido ou não pertence ao Banco! Verifique!"_s);
            if (edtContaCorrente->isEnabled()) edtContaCorrente->setFocus();
            platform::abortSilently();
        }
        {
            // The new title and the origin's settlement are one unit.
            platform::Transaction unidade(banco);
            // The account is sent as a key, the other codes as shown on screen. The amount is left
            // out: the procedure receives "VT" for the updated or "VA" for the open value.
            banco.execute(uR"(CALL tulva_fin_pkg_titulo_receber.gera_titulo_complementar(
                :p_sequencial_titulo_receber, :p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco,
                :p_conta_corrente, :p_data_vencimento, :p_origem_processo, :p_tipo_valor))"_s,
                          {{u"p_sequencial_titulo_receber"_s, origem},
                           {u"p_numero_titulo"_s, edtTitulo->text()},
                           {u"p_conta_contabil"_s, edtContaContabil->Value()},
                           {u"p_especie_cobranca"_s, edtEspecieCobranca->Value()},
                           {u"p_banco"_s, edtBanco->Value()},
                           {u"p_conta_corrente"_s, v_sequencial_conta_corrente},
                           {u"p_data_vencimento"_s, QDateTime(edtDataVencimento->date(), QTime())},
                           {u"p_origem_processo"_s, v_origem_processo},
                           {u"p_tipo_valor"_s, cxRadioGroupValor->itemIndex() != 0 ? u"VT"_s : u"VA"_s}});
            // Called between the procedure and the commit, with the origin's key. If it throws,
            // the commit is not reached and the new title is not kept without the settlement.
            settlement::GravaLiquidacao(banco, {origem});
            unidade.commit();
        }
        // The call hands back no key, so the new title is found by querying. If none appears, no
        // success is announced and the window stays ready to record.
        ReabreGerado();
        if (TituloGerado() > 0) {
            // The cast matters: QString::number on a double keeps six significant digits, so key
            // 12345678 would read 1.23457e+07.
            Messages::informacao(u"Conversão realizada com sucesso! Gerado a Chave "_s + QString::number(static_cast<qint64>(TituloGerado())));
            Modo(true);
        }
        return;
    }
    if (!Messages::confirmacao(u"Deseja realmente desfazer a Conversão do Título?"_s)) return;
    // The check runs after the confirmation and just before the deletion, so a boleto issued while
    // the question was open still blocks the undo.
    Q_VerificaBoleto->close();
    Q_VerificaBoleto->bind(u"sequencial_titulo_receber"_s, TituloGerado());
    Q_VerificaBoleto->open();
    if (!Q_VerificaBoleto->isEmpty()) {
        Messages::erro(u"Operação não permitida o boleto já foi impresso!"_s);
        return;
    }
    {
        // The removal of the title and the origin's settlement are committed together, mirroring
        // the recording.
        platform::Transaction unidade(banco);
        // Takes the origin's key, not the generated title's, as the call that created it did.
        banco.execute(uR"(CALL tulva_fin_pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber))"_s,
                      {{u"p_sequencial_titulo_receber"_s, origem}});
        settlement::GravaLiquidacao(banco, {origem});
        unidade.commit();
    }
    ReabreGerado();
    // An empty result proves that the generated title is gone. Otherwise the window stays in the
    // saved state and undoing can be tried again.
    if (Q_TituloReceberGerado->isEmpty()) {
        Messages::informacao(u"Conversão desfeita com sucesso!"_s);
        Modo(false);
    }
}

// Shares the Boleto window's rule, so both windows choose the same engine for a title; no account
// gives an empty type and leads to the boleto form.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber)
{
    return TF_Titulo_Receber_Novo_Detalhe_Boleto::TipoRemessaTitulo(ATituloReceber);
}

// Follows one of two routes for the generated title. With a boleto on record it is brought out
// again, by the form or by the web service; without one, the homologation check runs and the
// Boleto window opens to issue it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick()
{
    platform::Connection& banco = detalhe_->Q_Titulo_Receber->database()->connection();
    ReabreGerado();
    const double novo = TituloGerado();
    if (novo <= 0) return;
    Q_VerificaBoleto->close();
    Q_VerificaBoleto->bind(u"sequencial_titulo_receber"_s, novo);
    Q_VerificaBoleto->open();
    if (!Q_VerificaBoleto->isEmpty()) {
        const QString tipo = TipoParametrizacao(novo);
        if (tipo != u"PM"_s && tipo != u"PA"_s) {
            // A form of its own for this one display, destroyed on return. The company is set
            // first, and the final true asks for viewing instead of printing.
            boleto_issuing::TF_eDocImpressaoBoleto boletos(this);
            boletos.Empresa = Numero(lista("CODIGO_EMPRESA"));
            boletos.ImprimeBoletoGerado(novo, true);
            return;
        }
        // The web service's account: registered again and printed.
        platform::Query parametros(*detalhe_->Q_Titulo_Receber->database());
        parametros.setSql(boleto_issuing::SqlBoletoPlugBoleto(true));
        // Option 0 stands for the title's original value in the Boleto window's list. The
        // parameters are bound by hand, because this local query has no beforeOpen handler.
        parametros.bind(u"TITULO_RECEBER"_s, novo).bind(u"OPCAO_VALOR"_s, 0).bind(u"DATA_BASE"_s, QDate::currentDate());
        parametros.open();
        platform::Query observacao(*detalhe_->Q_Titulo_Receber->database());
        observacao.setSql(boleto_issuing::SqlObservacaoBanco());
        // Bank and account come from the row just opened, so the order of the two queries cannot
        // be swapped.
        observacao.bind(u"BANCO"_s, parametros.field(u"CODIGO_BANCO"_s).value());
        observacao.bind(u"SEQUENCIAL_CONTA_CORRENTE"_s, parametros.field(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).value());
        observacao.open();
        boleto_web::ClientePlugBoleto cliente = boleto_web::PlugBoletoCriaHTTP();
        boleto_web::IncluirBoletosPlugBoleto(cliente, banco, parametros, &observacao, nullptr);
        // Created after the inclusion, so the integration id it reads is the one the title has by
        // then. "Print" sends the boleto to the printer without opening it first.
        platform::Query solicita(*detalhe_->Q_Titulo_Receber->database());
        solicita.setSql(uR"(SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto
                              FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :TITULO_RECEBER)"_s);
        solicita.bind(u"TITULO_RECEBER"_s, novo);
        solicita.open();
        boleto_web::ImprimirBoletosPlugBoleto(cliente, solicita, u"Print"_s, nullptr);
        return;
    }
    // A correspondent account takes precedence when there is one: with correspondent key 7 and own
    // key 3 the check gets 7, and with a null or 0 correspondent it gets 3.
    const double conta = Numero(Q_TituloReceberGerado->field(u"SEQ_CONTA_CORRESPONDENTE"_s).value()) > 0
                             ? Numero(Q_TituloReceberGerado->field(u"SEQ_CONTA_CORRESPONDENTE"_s).value())
                             : Numero(Q_TituloReceberGerado->field(u"SEQUENCIAL_CONTA_CORRENTE"_s).value());
    // A false result ends the action here, before the Boleto window exists.
    if (!frame::VerificaHomologacaoBoleto(banco, Q_TituloReceberGerado->field(u"NUMERO_CONTA"_s).asString(), true,
                                          Numero(Q_TituloReceberGerado->field(u"ID_ESPECIE_COBRANCA"_s).value()), conta))
        return;
    // A setting of 1 locks the Boleto window's value choice to option 0. A company without a
    // settings row counts as not having it, and the choice stays open.
    const auto desconto = banco.exec(uR"(SELECT desconto_abatimento_boleto FROM tulva_ven.parametros WHERE codigo_empresa = :e)"_s,
                                     {{u"e"_s, lista("CODIGO_EMPRESA")}});
    TF_Titulo_Receber_Novo_Detalhe_Boleto boleto(this);
    // The title must be set before the window is shown: FormShow there uses it to read the e-mail
    // setting, and the generation takes its selection from key 10.
    boleto.setSequencialTitulo(novo);
    boleto.habilitaOpcaoValorDocumento(desconto.rowCount() > 0 && desconto.value(0, 0).toInt() == 1);
    platform::Dialogs::exec(boleto);
}

// Reopened first because the viewer has no query of its own and shows whatever row the shared data
// source stands on.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick()
{
    ReabreGerado();
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza visualiza(this, DS_TituloReceberGerado);
    platform::Dialogs::exec(visualiza);
}

// A plain viewer for the generated title. It borrows the caller's data source, which must stay
// alive as long as the window, and hides the base form's search, detail and print buttons, which
// have no use here.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(QWidget* parent,
                                                                                                 platform::DataSource* fonte)
    : TF_Consult_Form5(parent)
{
    setObjectName(u"F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"_s);
    setWindowTitle(u"Detalhes Título Receber"_s);
    EscondeBotao(B_Localiza);
    EscondeBotao(b_detalhe);
    EscondeBotao(b_imprime);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, Arrange::Grid);
    // Pairs of label and column, in the order they are created. Each column has to exist in
    // kSqlTituloGerado, either under an alias such as DESC_OBSERVACAO or through t.*, as VALOR
    // does.
    const std::pair<const char*, const char*> campos[] = {
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"}, {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM"}, {"Empresa", "RAZAO_SOCIAL_EMPRESA"},
        {"Espécie", "DESCRICAO_ESPECIE_TITULO"}, {"Número", "NUMERO_TITULO"}, {"Cliente", "RAZAO_SOCIAL_CLIENTE"},
        {"Emitente", "EMITENTE"}, {"Agente", "RAZAO_SOCIAL_REPRESENTANTE"}, {"Empenho", "DESCRICAO_EMPENHO"},
        {"Objeto Custo", "DESCRICAO_OBJETO_CUSTO"}, {"Espécie Cobrança", "DESCRICAO_ESPECIE_COBRANCA"}, {"Banco", "NOME_BANCO"},
        {"Conta Corrente", "NOME_CONTA_CORRENTE"}, {"Emissão", "DATA_EMISSAO"}, {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
        {"Vencimento", "DATA_VENCIMENTO"}, {"Moeda", "DESCRICAO_INDICE"}, {"Valor", "VALOR"}, {"Multa", "MULTA"},
        {"Mora Diária", "MORA_DIARIA"}, {"Desconto", "DESCONTO"}, {"Abatimento", "ABATIMENTO"},
        {"Valor Atualizado", "VALOR_ATUALIZADO"}, {"Nº Título Banco", "NUMERO_TITULO_BANCO"}, {"Observação", "DESC_OBSERVACAO"},
    };
    for (const auto& [rotulo, coluna] : campos) {
        // The object name follows from the column, for example DBE_VALOR, so two entries with one
        // column would share a name. Labels carry accents and are read as UTF-8.
        platform::DBEdit* e = corpo.edit(u"DBE_"_s + QString::fromLatin1(coluna), {fonte, QString::fromLatin1(coluna)},
                                         QString::fromUtf8(rotulo));
        // Set field by field, so the bound values can be selected and copied but not edited.
        e->setReadOnly(true);
    }
}

} // namespace tulva::receivables
