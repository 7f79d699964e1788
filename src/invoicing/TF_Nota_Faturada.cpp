// The invoiced-notes browser.
#include "invoicing/TF_Nota_Faturada.h"

#include "invoicing/RegrasFaturamento.h"
#include "invoicing/TF_Faturamento_Nota_Saida.h"
#include "invoicing/TF_Formulario_Inicial.h"
#include "invoicing/TF_Nota_Faturada_CTRC.h"

#include "fiscal_docs/emitter_text/TF_NFe.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/Digitos.h"
#include "frame/RotinaConfigurada.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/JanelasNotas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

namespace {

// The notes of the romaneio's orders, with their company's name.
const char* const kSqlNotaFiscal = R"(
    SELECT ns.sequencial_nota_saida, ns.nota_saida, ns.serie, ns.especie, ns.situacao,
           CASE ns.situacao WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada' WHEN 'I' THEN 'Impressa'
                            WHEN 'G' THEN 'Gerada' ELSE 'Digitada' END AS descricao_situacao,
           ns.codigo_empresa, e.razao_social AS razao_social_empresa, ns.sequencial_pedido, ir.sequencial_romaneio,
           ns.codigo_cliente, c.razao_social AS razao_social_cliente, ns.data_emissao, ns.data_saida,
           ns.valor_total_nota, ns.codigo_representante, ns.id_especie_cobranca, ns.id_nota_fiscal
      FROM tulva_ven.item_romaneio ir
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = ir.sequencial_pedido
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
     WHERE ir.sequencial_romaneio = :romaneio
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida)";

const char* const kSqlParametros = R"(
    SELECT coalesce(p.utiliza_nfe, 0) AS utiliza_nfe, coalesce(p.tipo_ambiente, 0) AS tipo_ambiente
      FROM tulva_ven.parametros p WHERE p.codigo_empresa = :codigo_empresa)";

// Open while the browser stands on a romaneio: its marchant orders (the one count of
// tulva_ven.qtd_marchant_romaneio), and whether it is distributed ("C").
const char* const kSqlVerificaMarchant = R"(
    SELECT tulva_ven.qtd_marchant_romaneio(CAST(:SEQUENCIAL_ROMANEIO AS numeric)) AS quantidade)";
const char* const kSqlVerificaDistribuicao = R"(
    SELECT count(*) AS quantidade FROM tulva_ven.romaneio
     WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO AND distribuir = 'C')";

platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

const QString kAindaNao = u"Disponível quando a janela de destino existir"_s;
const QString kSelecioneNotas = u"ATENÇÃO: É necessário selecionar a(s) nota(s) !"_s;

} // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::grow;
    setObjectName(u"F_Nota_Faturada"_s);
    setWindowTitle(u"Notas Faturadas"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    b_detalhe = AdicionaBotao(u"b_detalhe"_s, u"&Detalhes"_s, {}, B_Sair);
    b_imprime_nota = AdicionaBotao(u"b_imprime_nota"_s, u"&Nota Fiscal"_s, {}, B_Sair);
    b_imprime_duplicata = AdicionaBotao(u"b_imprime_duplicata"_s, u"D&uplicata"_s, {}, B_Sair);
    b_imprime_boleto = AdicionaBotao(u"b_imprime_boleto"_s, u"&Boleto"_s, kAindaNao, B_Sair);
    b_Exportacao_Frete = AdicionaBotao(u"b_Exportacao_Frete"_s, u"Gerar CTRC"_s, {}, B_Sair);
    b_imprime_boleto->setEnabled(false);
    b_Exportacao_Frete->setEnabled(false);

    Q_Nota_Fiscal = ui.query("Q_Nota_Fiscal", QString::fromUtf8(kSqlNotaFiscal));
    Q_Nota_Fiscal->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR_TOTAL_NOTA"_s)) f->displayFormat = u"#,0.00"_s;
    };
    DS_Nota_Fiscal = ui.source("DS_Nota_Fiscal", Q_Nota_Fiscal);
    Q_Parametros = ui.query("Q_Parametros", QString::fromUtf8(kSqlParametros));
    Q_VerificaMarchant = ui.query("Q_VerificaMarchant", QString::fromUtf8(kSqlVerificaMarchant));
    Q_VerificaDistribuicao = ui.query("Q_VerificaDistribuicao", QString::fromUtf8(kSqlVerificaDistribuicao));

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    DBGrid1 = corpo.grid("DBGrid1", DS_Nota_Fiscal, {
        {"NOTA_SAIDA", "Nota", 80, {}, true},
        {"SERIE", "Série", 45, {}, true},
        {"DESCRICAO_SITUACAO", "Situação", 80, {}, true},
        {"SEQUENCIAL_PEDIDO", "Pedido", 70, {}, true},
        {"CODIGO_CLIENTE", "Cliente", 60, {}, true},
        {"RAZAO_SOCIAL_CLIENTE", "Razão Social", 240, {}, true},
        {"DATA_EMISSAO", "Emissão", 90, {}, true},
        {"VALOR_TOTAL_NOTA", "Valor Total", 100, {}, true},
    }, grow());
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);

    // Design geometry of each printer.
    RDprint.TamanhoQteLinhas = 72;
    RDprint.TamanhoQteColunas = 170;
    RDprint.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDprint.FonteTamanhoPadrao = platform::Pitch::S20cpp;
    RDPrintDup.TamanhoQteLinhas = 36;
    RDPrintDup.TamanhoQteColunas = 80;
    RDPrintDup.TamanhoQteLPP = platform::LinesPerInch::Seis;
    RDPrintDup.FonteTamanhoPadrao = platform::Pitch::S10cpp;

    ui.on(b_detalhe, [this] { b_detalheClick(); });
    ui.on(b_imprime_nota, [this] { b_imprime_notaClick(); });
    ui.on(b_imprime_duplicata, [this] { b_imprime_duplicataClick(); });
    ui.on(b_imprime_boleto, [this] { b_imprime_boletoClick(); });
    ui.on(b_Exportacao_Frete, [this] { b_Exportacao_FreteClick(); });
    sql_impressao = Q_Nota_Fiscal->sql();
    receivables::F_Nota_Faturada = this;
    resize(900, 520);
}

TF_Nota_Faturada::~TF_Nota_Faturada() { Q_Nota_Fiscal->afterOpen = nullptr; }

QString TF_Nota_Faturada::RetRec(const QString& texto, int largura) { return invoicing::RetRec(texto, largura); }
QString TF_Nota_Faturada::RetZero(const QString& texto, int largura) { return invoicing::RetZero(texto, largura); }
QString TF_Nota_Faturada::Extenso1(double valor) { return frame::ValorPorExtenso(valor).toUpper(); }

void TF_Nota_Faturada::pula_linha()
{
    if (F.isOpen()) F.write(QByteArray(num, '\n'));
}

void TF_Nota_Faturada::AbreNotas(double romaneio)
{
    romaneio_ = romaneio;
    Q_Nota_Fiscal->close();
    Q_Nota_Fiscal->bind(u"romaneio"_s, romaneio);
    Q_Nota_Fiscal->open();
    Q_Parametros->close();
    Q_Parametros->bind(u"codigo_empresa"_s, Q_Nota_Fiscal->isEmpty() ? QVariant() : Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).value());
    Q_Parametros->open();
    for (platform::Query* q : {Q_VerificaMarchant, Q_VerificaDistribuicao}) {
        q->close();
        q->bind(u"SEQUENCIAL_ROMANEIO"_s, romaneio);
        q->open();
    }
    utiliza_nfe = Q_Parametros->isEmpty() ? 0 : Q_Parametros->field(u"UTILIZA_NFE"_s).asInteger();
    tipo_ambiente = Q_Parametros->isEmpty() ? 0 : Q_Parametros->field(u"TIPO_AMBIENTE"_s).asInteger();
    controla_formulario = frame::LeConfig(banco(), u"controla_formulario"_s).toDouble();
    AtualizaLegendaFrete();
}

void TF_Nota_Faturada::AtualizaLegendaFrete()
{
    // "CTRC" opens the freight options, "Gerar CTRC" the freight generation.
    b_Exportacao_Frete->setText(LegendaFrete(banco(), romaneio_));
    b_Exportacao_Frete->setEnabled(true);
}

void TF_Nota_Faturada::FormShow() { controla_formulario = frame::LeConfig(banco(), u"controla_formulario"_s).toDouble(); }

QList<std::pair<double, QString>> TF_Nota_Faturada::NotasSelecionadas() const
{
    QList<std::pair<double, QString>> notas;
    if (!Q_Nota_Fiscal->active()) return notas;
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& seq = Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s);
    const platform::Field& situacao = Q_Nota_Fiscal->field(u"DESCRICAO_SITUACAO"_s);
    for (int i = 0; i < Q_Nota_Fiscal->recordCount(); ++i)
        if (escolhidas.contains(Q_Nota_Fiscal->bookmarkAt(i)))
            notas.append({Q_Nota_Fiscal->valueAt(i, seq).toDouble(), Q_Nota_Fiscal->valueAt(i, situacao).toString()});
    return notas;
}

void TF_Nota_Faturada::b_detalheClick()
{
    if (!Q_Nota_Fiscal->active() || Q_Nota_Fiscal->isEmpty()) return;
    TF_Faturamento_Nota_Saida detalhe(this);
    detalhe.AbreTitulos();
    platform::Dialogs::exec(detalhe);
}

bool TF_Nota_Faturada::PedeFormularioInicial(double empresa)
{
    const double ultima = banco().scalar(u"SELECT coalesce(max(sequencia_nota), 0) FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e"_s,
                                         {{u"e"_s, empresa}}).toDouble();
    TF_Formulario_Inicial dialogo(this);
    dialogo.Edit1->setText(QString::number(qint64(ultima) + 1));
    if (platform::Dialogs::exec(dialogo) != QDialog::Accepted) return false;
    const std::optional<double> numero = NumeroFormulario(dialogo.Edit1->text());
    if (!numero) {
        platform::Messages::erro(u"Número Inválido!"_s);
        platform::abortSilently();
    }
    // Printing the forms here (no electronic notes, or environment 2), a number other than the
    // proposal is printed only when the user confirms it.
    if ((utiliza_nfe == 0 || tipo_ambiente == 2) && *numero != ultima + 1
        && !platform::Messages::confirmacao(u"A última Nota de Saída impressa foi a %1.\nConfirma a Impressão da Nota de número: %2 ?"_s
                                                .arg(qint64(ultima))
                                                .arg(qint64(*numero))))
        platform::abortSilently();
    numero_nota_inicial = *numero;
    return true;
}

void TF_Nota_Faturada::b_imprime_notaClick()
{
    const auto notas = NotasSelecionadas();
    if (notas.isEmpty()) {
        platform::Messages::atencao(kSelecioneNotas);
        platform::abortSilently();
    }
    const double empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const bool chaveZero = NotasNaChaveZero(frame::RamoAtividadeEmpresa(banco(), empresa));
    frame::LimpaClausulaIn(banco(), 0);
    clausula_in.clear();
    QVariantList naChave;
    QStringList naLista;
    for (const auto& [nota, situacao] : notas) {
        if (situacao == u"Cancelada" || situacao == u"Denegada") continue;
        if (chaveZero) naChave << nota;
        else naLista << QString::number(qint64(nota));
    }
    frame::GravaClausulaInNumeros(banco(), 0, naChave);
    clausula_in = naLista.join(u',');
    const bool confirmado = controla_formulario > 0 && PedeFormularioInicial(empresa);
    // With electronic notes the chosen notes' text goes to the outside emitter (kind "F"), a test
    // run numbered from the form number the user confirmed.
    if (utiliza_nfe == 1 && (controla_formulario <= 0 || confirmado)) {
        QList<qint64> chaves;
        for (const auto& [nota, situacao] : notas)
            if (situacao != u"Cancelada" && situacao != u"Denegada") chaves << qint64(nota);
        fiscal_docs::emitter_text::TF_NFe nfe(banco(), this);
        nfe.show();
        nfe.gerarNFe(chaves, u"F"_s, confirmado ? numero_nota_inicial : -1, 1);
    }
    if (!ChamaLeiauteNota(utiliza_nfe, tipo_ambiente, controla_formulario, confirmado)) return;
    QDialog* formulario = this;
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_nota_saida"_s).toString(),
                                      platform::ExportKind::ImpressaoNotaSaida, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) nota(s)!"_s);
    }
    AbreNotas(romaneio_);
}

void TF_Nota_Faturada::b_imprime_duplicataClick()
{
    const auto notas = NotasSelecionadas();
    if (notas.isEmpty()) {
        platform::Messages::atencao(u"ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"_s);
        platform::abortSilently();
    }
    const double empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const bool chaveZero = NotasNaChaveZero(frame::RamoAtividadeEmpresa(banco(), empresa));
    frame::LimpaClausulaIn(banco(), 1);
    frame::LimpaClausulaIn(banco(), 0);
    QVariantList chaves;
    for (const auto& n : notas) chaves << n.first;
    frame::GravaClausulaInNumeros(banco(), 1, chaves);
    if (chaveZero) frame::GravaClausulaInNumeros(banco(), 0, chaves);
    VerificouCondEspeciais = false;
    QDialog* formulario = this;
    try {
        frame::ChamaRotinaConfigurada(frame::LeConfig(banco(), u"imprime_duplicata"_s).toString(),
                                      platform::ExportKind::ImpressaoDuplicata, &formulario);
    } catch (const frame::ErroCarregandoDll&) {
        platform::Messages::erro(u"Não foi possível executar a impressão da(s) duplicata(s)!"_s);
    }
}

void TF_Nota_Faturada::b_imprime_boletoClick()
{
    // The boleto print window opens here on the browser's romaneio once it is built.
}

void TF_Nota_Faturada::b_Exportacao_FreteClick()
{
    if (NotasSelecionadas().isEmpty()) {
        platform::Messages::atencao(kSelecioneNotas);
        platform::abortSilently();
    }
    if (b_Exportacao_Frete->text() == LegendaGerarCTRC()) {
        integrations::freight::TF_GerarFrete gerar(banco(), CargaFrete(), this);
        platform::Dialogs::exec(gerar);
    } else {
        TF_Nota_Faturada_CTRC opcoes(this);
        opcoes.SequencialRomaneio = romaneio_;
        opcoes.CodigoEmpresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
        opcoes.Carga = CargaFrete();
        platform::Dialogs::exec(opcoes);
    }
    AtualizaLegendaFrete();
}

integrations::freight::CargaGerarFrete TF_Nota_Faturada::CargaFrete() const
{
    integrations::freight::CargaGerarFrete c;
    c.romaneio = romaneio_;
    c.freteRomaneio = FreteRomaneio;
    if (!Q_Nota_Fiscal->active() || Q_Nota_Fiscal->isEmpty()) return c;
    c.empresa = Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat();
    const QList<platform::Bookmark> marcadas = DBGrid1->selectedBookmarks();
    const QSet<platform::Bookmark> escolhidas(marcadas.begin(), marcadas.end());
    const platform::Field& nota = Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s);
    const platform::Field& pedido = Q_Nota_Fiscal->field(u"SEQUENCIAL_PEDIDO"_s);
    for (int i = 0; i < Q_Nota_Fiscal->recordCount(); ++i)
        if (escolhidas.contains(Q_Nota_Fiscal->bookmarkAt(i)))
            c.notas.append({Q_Nota_Fiscal->valueAt(i, nota).toDouble(), Q_Nota_Fiscal->valueAt(i, pedido).toDouble()});
    return c;
}

} // namespace tulva::invoicing
