// "Detalhe Nota Faturada": the boletos of a romaneio's notes on pre-printed forms or on laser.
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"

#include "invoicing/RegrasFaturamento.h"
#include "invoicing/SqlImpressaoBoleto.h"

#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "receivables/JanelasNotas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

namespace {

platform::Connection& db() { return frame::DataModule_Library->Data_Base.connection(); }

// The list's columns: the title's bank, the note, the customer (c), the billing address when
// there is one, the title's situation, the daily interest (the customer's when it uses its own,
// else the species' e).
const char* const kColunasNota = R"(
    SELECT DISTINCT t.codigo_banco, ns.sequencial_nota_saida, ns.nota_saida, ns.valor_total_nota AS valor_total,
           ns.data_emissao, c.cpf_cnpj AS cgc, c.inscricao_estadual, c.razao_social,
           CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN concat_ws(', ', c.endereco_cobranca, c.numero_cobranca)
                ELSE concat_ws(', ', c.endereco, c.numero) END AS endereco,
           CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.cep_cobranca ELSE c.cep END AS cep,
           CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.cidade_cobranca ELSE c.cidade END AS descricao,
           CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.uf_cobranca ELSE c.uf END AS uf,
           CASE t.situacao WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' ELSE '' END AS situacao,
           CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS mora,)";

// The romaneio's notes with open titles of a collection species (TIPO 'CO') of their order, the
// customer of the title (the marchant list: of the note, with its category), with the romaneio's
// marchant orders and distribution.
const char* const kSqlNota = R"(
           tulva_ven.qtd_marchant_romaneio(r.sequencial_romaneio) AS marchant, r.distribuir %1
      FROM tulva_ven.romaneio r
      JOIN tulva_ven.item_romaneio ir ON ir.sequencial_romaneio = r.sequencial_romaneio
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = p.sequencial_pedido
      JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_pedido = p.sequencial_pedido
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
      JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
      JOIN tulva_fin.cliente c ON c.codigo_cliente = %2
     WHERE r.sequencial_romaneio = :romaneio AND e.tipo = 'CO' AND t.data_baixa IS NULL
     ORDER BY ns.nota_saida)";

// A manual note with its open titles of a collection species: each title reaches the note through
// its own relation rows, with its own species and customer; a manual note has no romaneio.
const char* const kSqlNotaAvulsa = R"(
           CAST(0 AS numeric) AS marchant, CAST(NULL AS varchar) AS distribuir
      FROM tulva_mat.nota_saida ns
      JOIN tulva_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
      JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca
      JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE ns.sequencial_nota_saida = :sequencial_nota_saida AND e.tipo = 'CO' AND t.data_baixa IS NULL
     ORDER BY ns.nota_saida)";

// Whether the values are index-corrected: for :nota 'F' an order of the romaneio on a price
// table of an index other than 1, for 'A' a title of the note with such an index.
const char* const kSqlIndice = R"(
    SELECT 1 FROM tulva_ven.item_romaneio ir
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
      JOIN tulva_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco
     WHERE :nota = 'F' AND ir.sequencial_romaneio = :sequencial_romaneio AND coalesce(tp.codigo_indice, 1) <> 1
    UNION ALL
    SELECT 1 FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
     WHERE :nota = 'A' AND r.sequencial_nota_saida = :sequencial_nota_saida AND coalesce(t.codigo_indice, 1) <> 1)";

// The last pre-printed boleto: the greatest title whose bank number has 11 characters.
const char* const kSqlSequenciaBoleto = R"(
    SELECT numero_titulo_banco FROM tulva_fin.titulo_receber
     WHERE sequencial_titulo_receber = (SELECT max(sequencial_titulo_receber) FROM tulva_fin.titulo_receber
                                         WHERE length(numero_titulo_banco) = 11))";

} // namespace

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent) : TFilter(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Nota_Faturada_Detalhe_Impressao"_s);
    setWindowTitle(u"Detalhe Nota Faturada"_s);
    EscondeBotao(B_OK);
    EscondeBotao(B_Cancela);
    b_imprimir = AdicionaBotao(u"b_imprimir"_s, u"&Imprimir"_s);
    b_laser = AdicionaBotao(u"b_laser"_s, u"Impressão a &Laser"_s);
    b_sair = AdicionaBotao(u"b_sair"_s, u"&Sair"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);

    manual_ = !receivables::F_Nota_Avulsa.isNull();
    const QString colunas = QString::fromUtf8(kColunasNota);
    sqlNota_ = colunas + QString::fromUtf8(kSqlNota).arg(QString(), u"t.codigo_cliente"_s);
    sqlNotaMarchant_ = colunas + QString::fromUtf8(kSqlNota).arg(u", ns.sequencial_categoria_pedido"_s, u"ns.codigo_cliente"_s);
    Q_Nota = ui.query("Q_Nota", sqlNota_);
    Q_Nota->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_TOTAL"_s)) f->displayFormat = u"###,###,##0.00"_s;
    };
    DS_Nota = ui.source("DS_Nota", Q_Nota);
    Q_Nota_Avulsa = ui.query("Q_Nota_Avulsa", colunas + QString::fromUtf8(kSqlNotaAvulsa));
    Q_Indice = ui.query("Q_Indice", QString::fromUtf8(kSqlIndice));
    sql_impressao_boleto = SqlImpressaoBoleto(manual_ ? JuncaoBoleto::PelaRelacao : JuncaoBoleto::PeloPedido)
                           + u"\n   AND ns.sequencial_nota_saida IN (SELECT ci.numero FROM tulva.clausula_in ci WHERE ci.chave = 0)"
                             u"\n ORDER BY t.numero_titulo"_s;
    Q_Impressao_Boleto = ui.query("Q_Impressao_Boleto", sql_impressao_boleto);
    Q_SequenciaBoleto = ui.query("Q_SequenciaBoleto", QString::fromUtf8(kSqlSequenciaBoleto));
    sql_boleto_laser = boleto_issuing::SqlBoletoLaser();
    sql_boleto_avulso = boleto_issuing::SqlBoletoAvulso();

    RDprint.TamanhoQteLinhas = 24;
    RDprint.TamanhoQteColunas = 82;
    RDprint.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint.FonteTamanhoPadrao = platform::Pitch::S12cpp;

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBGrid1 = corpo.grid("DBGrid1", DS_Nota, {
        {"CODIGO_BANCO", "Banco", 50, {}, true},
        {"NOTA_SAIDA", "Nota Fiscal", 80, {}, true},
        {"DATA_EMISSAO", "Data Emissão", 90, {}, true},
        {"VALOR_TOTAL", "Valor Total", 100, {}, true},
        {"CGC", "CNPJ", 120, {}, true},
        {"RAZAO_SOCIAL", "Razão Social", 220, {}, true},
        {"SITUACAO", "Situação Título", 90, {}, true},
    }, grow());
    DBGrid1->setMultiSelect(true);
    platform::Area campos = corpo.panel("pnlCampos", Arrange::Grid);
    CheckBox1 = campos.check("CheckBox1", "Selecionar Todos", at(0, 1));
    campos.label({}, "Banco", at(1, 0));
    CurrencyEdit1 = campos.numEdit("CurrencyEdit1", {}, {}, at(1, 1));
    CurrencyEdit1->Decimals = 0;
    b_banco = campos.button("b_banco", "...", at(1, 2), "Pesquisa Bancos");
    b_banco->setFixedWidth(28);
    lbl_nome_banco = campos.label("lbl_nome_banco", "<Todos>", at(1, 3));
    campos.label({}, "Data Base", at(2, 0));
    AdrockDateTimeEdit1 = campos.date("AdrockDateTimeEdit1", {}, at(2, 1));
    campos.label({}, "Nro. 1º Boleto", at(3, 0));
    boleto_1 = campos.numEdit("boleto_1", {}, {}, at(3, 1));
    campos.label({}, "Confirme Nro. 1º Boleto", at(4, 0));
    boleto_2 = campos.numEdit("boleto_2", {}, {}, at(4, 1));
    for (platform::TNumEdit* e : {boleto_1, boleto_2}) {
        e->Decimals = 2;
        e->ShowSeparator = true;
    }
    campos.stretchColumn(3);
    CurrencyEdit1->installEventFilter(this);

    ui.on(b_sair, [this] { close(); });
    ui.on(b_imprimir, [this] { b_imprimirClick(); });
    ui.on(b_laser, [this] { b_laserClick(); });
    ui.on(b_banco, [this] { b_bancoClick(); });
    ui.on(CheckBox1, &QCheckBox::clicked, [this] { SelecionaTodos(); });
    ui.on(CurrencyEdit1, &QLineEdit::editingFinished, [this] { CurrencyEdit1Exit(); });
    resize(820, 480);
}

void TF_Nota_Faturada_Detalhe_Impressao::Abre(double empresa, double romaneio, bool marchant)
{
    Empresa = empresa;
    Q_Nota->close();
    Q_Nota->setSql(marchant ? sqlNotaMarchant_ : sqlNota_);
    Q_Nota->bind(u"romaneio"_s, romaneio);
    Q_Nota->open();
    AbreIndice(u"F"_s, romaneio, 0);
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreNotaAvulsa(double empresa, double nota)
{
    Empresa = empresa;
    Q_Nota->close();
    Q_Nota->setSql(Q_Nota_Avulsa->sql());
    Q_Nota->bind(u"sequencial_nota_saida"_s, nota);
    Q_Nota->open();
    AbreIndice(u"A"_s, 0, nota);
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreIndice(const QString& origem, double romaneio, double nota)
{
    Q_Indice->close();
    Q_Indice->bind(u"nota"_s, origem).bind(u"sequencial_romaneio"_s, romaneio).bind(u"sequencial_nota_saida"_s, nota);
    Q_Indice->open();
    const bool indice = !Q_Indice->isEmpty();
    AdrockDateTimeEdit1->setEnabled(indice);
    if (indice) AdrockDateTimeEdit1->setDate(frame::DataServidor(db()).date());
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow()
{
    // The billing method and the two settings, as the boleto form reads them.
    boleto_issuing::TF_eDocImpressaoBoleto formulario(this);
    Metodo_Faturamento = formulario.Metodo_Faturamento;
    Calculo_Mora = formulario.Calculo_Mora;
    Calculo_Multa = formulario.Calculo_Multa;

    const double empresa = Empresa != 0 ? Empresa : platform::valueOrZero(frame::EmpresaAtual());
    const int laser = db().scalar(u"SELECT imprime_boleto_laser FROM tulva_fin.parametros WHERE codigo_empresa = :e"_s,
                                     {{u"e"_s, empresa}}).toInt();
    EscondeBotao(b_laser, laser != 1);
    b_imprimir->setEnabled(laser != 1);
    RamoAtividade = frame::RamoAtividadeEmpresa(db(), empresa);

    SelecionaTodos();
    if (Q_Nota->active() && !Q_Nota->isEmpty()) {
        Q_Nota->first();
        CurrencyEdit1->setValue(platform::valueOrZero(Q_Nota->field(u"CODIGO_BANCO"_s).value()));
    }
    CurrencyEdit1Exit();
    const bool numerado = laser == 0;
    for (platform::TNumEdit* e : {boleto_1, boleto_2}) {
        e->setEnabled(numerado);
        e->setStyleSheet(numerado ? u"background: white"_s : u"background: lightgray"_s);
        e->setValue(0);
    }
    if (numerado) {
        Q_SequenciaBoleto->close();
        Q_SequenciaBoleto->open();
        if (!Q_SequenciaBoleto->isEmpty()) {
            const double proximo = Q_SequenciaBoleto->field(u"NUMERO_TITULO_BANCO"_s).asString().toDouble() + 1;
            boleto_1->setValue(proximo);
            boleto_2->setValue(proximo);
        }
    }
    CurrencyEdit1->setFocus();
}

bool TF_Nota_Faturada_Detalhe_Impressao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CurrencyEdit1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        b_bancoClick();
        return true;
    }
    return TFilter::eventFilter(watched, event);
}

void TF_Nota_Faturada_Detalhe_Impressao::SelecionaTodos()
{
    if (!Q_Nota->active()) return;
    const platform::Bookmark atual = Q_Nota->bookmark();
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> ja(marcadas.begin(), marcadas.end());
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next())
        if (!ja.contains(Q_Nota->bookmark())) DBGrid1->selectCurrentRow();
    if (!Q_Nota->isEmpty()) Q_Nota->gotoBookmark(atual);
}

QList<std::pair<double, double>> TF_Nota_Faturada_Detalhe_Impressao::NotasSelecionadas() const
{
    QList<std::pair<double, double>> notas;
    if (!Q_Nota->active()) return notas;
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& nota = Q_Nota->field(u"SEQUENCIAL_NOTA_SAIDA"_s);
    const platform::Field& banco_ = Q_Nota->field(u"CODIGO_BANCO"_s);
    for (int i = 0; i < Q_Nota->recordCount(); ++i)
        if (escolhidas.contains(Q_Nota->bookmarkAt(i)))
            notas.append({Q_Nota->valueAt(i, nota).toDouble(), platform::valueOrZero(Q_Nota->valueAt(i, banco_))});
    return notas;
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit()
{
    const double codigo = CurrencyEdit1->Value();
    lbl_nome_banco->setText(codigo == 0 ? u"<Todos>"_s
                                        : db().scalar(u"SELECT nome FROM tulva_fin.banco WHERE codigo_banco = :b"_s,
                                                         {{u"b"_s, codigo}}).toString());
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick()
{
    const QVariant escolhido = frame::PesquisaPalavra(
        u"SELECT codigo_banco AS \"Código\", nome AS \"Nome\" FROM tulva_fin.banco"
        u" WHERE (:wordsearch = '' OR upper(nome) LIKE '%' || upper(:wordsearch) || '%') ORDER BY nome"_s,
        {}, 0);
    if (escolhido.isNull()) return;
    CurrencyEdit1->setValue(escolhido.toDouble());
    CurrencyEdit1Exit();
}

double TF_Nota_Faturada_Detalhe_Impressao::PreparaSelecao()
{
    const auto notas = NotasSelecionadas();
    QList<double> bancos;
    QVariantList chaves;
    for (const auto& [nota, b] : notas) {
        chaves << nota;
        bancos << b;
    }
    const BancoBoletos decisao = BancoImpressaoBoletos(CurrencyEdit1->Value(), bancos);
    if (decisao.recusa) {
        if (notas.isEmpty())
            platform::Messages::padrao(*decisao.recusa, QMessageBox::Warning, QMessageBox::Ok, u".:: Advertência ::."_s);
        else
            platform::Messages::erro(*decisao.recusa);
        platform::abortSilently();
    }
    // The selection for the statements: key 0, in one statement.
    frame::LimpaClausulaIn(db(), 0);
    frame::GravaClausulaInNumeros(db(), 0, chaves);
    return decisao.banco;
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimirClick()
{
    const RecusaPrimeiroBoleto recusa = VerificaPrimeiroBoleto(boleto_1->Value(), boleto_2->Value(), RamoAtividade);
    if (recusa == RecusaPrimeiroBoleto::NaoConfere) {
        platform::Messages::advertencia(TextoRecusaPrimeiroBoleto(recusa));
        boleto_1->setValue(0);
        boleto_2->setValue(0);
        boleto_1->setFocus();
        platform::abortSilently();
    }
    if (recusa != RecusaPrimeiroBoleto::Nenhuma) {
        platform::Messages::erro(TextoRecusaPrimeiroBoleto(recusa));
        platform::abortSilently();
    }
    banco = PreparaSelecao();

    Q_Impressao_Boleto->close();
    Q_Impressao_Boleto->setSql(sql_impressao_boleto);
    Q_Impressao_Boleto->bind(u"numero_primeiro_boleto"_s, boleto_1->Value())
        .bind(u"banco"_s, banco)
        .bind(u"data_base"_s, AdrockDateTimeEdit1->isEnabled() ? QVariant(AdrockDateTimeEdit1->date()) : QVariant());
    const QString rotina = db().scalar(u"SELECT procedure_imprime_boleto FROM tulva_fin.banco WHERE codigo_banco = :b"_s,
                                          {{u"b"_s, banco}}).toString();
    try {
        frame::ChamaRotinaConfigurada(rotina, platform::ExportKind::ImpressaoBoleto, &Q_Impressao_Boleto, &RDprint);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::padrao(u"Não foi possível executar a impressão de boletos do banco"_s, QMessageBox::Warning,
                                   QMessageBox::Ok, u"Erro na impressão"_s);
    }
    Q_Nota->refresh();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_laserClick()
{
    banco = PreparaSelecao();
    const auto notas = NotasSelecionadas();
    QVariantList chaves;
    for (const auto& n : notas) chaves << n.first;
    boleto_issuing::TF_eDocImpressaoBoleto formulario(this);
    formulario.Empresa = Empresa;
    formulario.ImprimeLaserNotas(chaves, banco,
                                 AdrockDateTimeEdit1->isEnabled() ? AdrockDateTimeEdit1->date() : QDate(), manual_);
    Q_Nota->refresh();
}

} // namespace tulva::invoicing
