// The outgoing note's details and its titles.
#include "invoicing/TF_Faturamento_Nota_Saida.h"

#include "invoicing/RegrasFaturamento.h"
#include "invoicing/TF_Nota_Faturada.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/JanelasNotas.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QAction>
#include <QPushButton>

#include <memory>

namespace tulva::invoicing {

using namespace Qt::StringLiterals;

namespace {

// The titles related to the note.
const char* const kSqlTitulos = R"(
    SELECT t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, t.origem
      FROM tulva_fin.relacionamento_titulo_receber r
      JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
     WHERE r.sequencial_nota_saida = :sequencial_nota_saida
     ORDER BY t.numero_titulo)";

// Shows the browser's current note over its titles and lets the user add or change one. The header
// is bound straight to the browser's own dataset, while the grid has its own query, filled by
// AbreTitulos. Both buttons take the same path: a temporary titles list is opened, its detail
// window works on the list's query, and AbreTitulos then reads the grid again. Each step takes the
// note from the browser's current record, so the browser must stand on a note as long as this
// window is in use.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The titles list held for one call: made and opened on one title (-1: on none, for a new one).
std::unique_ptr<receivables::TF_Titulo_Receber_Novo> ListaDeTitulos(double empresa, double chave)
{
    // The caller owns the list, and the references it takes to the list's query and detail are
    // valid only until its unique_ptr goes out of scope at the end of the click.
    auto lista = std::make_unique<receivables::TF_Titulo_Receber_Novo>();
    lista->avulsa = false;
    receivables::DefineParametrosTitulos(*lista->Q_Titulo_Receber, empresa, chave, true, true, true);
    lista->Q_Titulo_Receber->open();
    return lista;
}

} // namespace

// Builds the window but leaves Q_Titulos closed, so AbreTitulos has to be called before the window
// is run, as the browser's b_detalheClick does. The browser is kept in browser_ because the later
// methods read the note from its query.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TF_Nota_Faturada* browser) : TF_Single_Form(browser), browser_(browser)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Faturamento_Nota_Saida"_s);
    setWindowTitle(u"Detalhes Nota Fiscal"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    b_adicionartitulo = AdicionaBotao(u"b_adicionartitulo"_s, u"&Adicionar"_s, {}, B_Sair);
    b_modificartitulo = AdicionaBotao(u"b_modificartitulo"_s, u"&Modificar"_s, {}, B_Sair);

    platform::DataSource* nota = browser->DS_Nota_Fiscal;
    Q_Titulos = ui.query("Q_Titulos", QString::fromUtf8(kSqlTitulos));
    // Applied after each opening, since the query has not been opened yet at this point; a value
    // of 1234.5 is then shown with a thousands separator and two decimals.
    Q_Titulos->afterOpen = [](platform::Dataset& d) {
        if (auto* f = d.findField(u"VALOR"_s)) f->displayFormat = u"#,0.00"_s;
    };
    DS_Titulos = ui.source("DS_Titulos", Q_Titulos);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel("Panel1", Arrange::GridCaptionsAbove);
    // These edits share the browser's dataset, so read-only keeps this window from changing the
    // browser's record. They sit on rows 1, 3 and 5, leaving the row above each for its caption.
    cabecalho.edit("DBE_Nota", {nota, "NOTA_SAIDA"}, "Nota", at(1, 0))->setReadOnly(true);
    cabecalho.edit("DBE_Serie", {nota, "SERIE"}, "Série", at(1, 1))->setReadOnly(true);
    cabecalho.edit("DBE_Emissao", {nota, "DATA_EMISSAO"}, "Emissão", at(1, 2))->setReadOnly(true);
    cabecalho.edit("DBE_Valor", {nota, "VALOR_TOTAL_NOTA"}, "Valor Total", at(1, 3))->setReadOnly(true);
    cabecalho.edit("DBE_Cliente", {nota, "CODIGO_CLIENTE"}, "Cliente", at(3, 0))->setReadOnly(true);
    cabecalho.edit("DBE_RazaoSocial", {nota, "RAZAO_SOCIAL_CLIENTE"}, "Razão Social", at(3, 1, 1, 3))->setReadOnly(true);
    cabecalho.edit("DBE_Agente", {nota, "CODIGO_REPRESENTANTE"}, "Agente de Vendas", at(5, 0))->setReadOnly(true);
    cabecalho.edit("DBE_EspecieCobranca", {nota, "ID_ESPECIE_COBRANCA"}, "Espécie de Cobrança", at(5, 1))->setReadOnly(true);
    cabecalho.stretchColumn(4);
    DBGrid1 = corpo.grid("DBGrid1", DS_Titulos, {
        {"NUMERO_TITULO", "Título", 110, {}, true},
        {"DATA_EMISSAO", "Emissão", 90, {}, true},
        {"DATA_VENCIMENTO", "Vencimento", 90, {}, true},
        {"VALOR", "Valor", 100, {}, true},
        {"ORIGEM", "Origem", 60, {}, true},
    }, grow());
    DBGrid1->setReadOnly(true);

    ui.on(b_adicionartitulo, [this] { b_adicionartituloClick(); });
    ui.on(b_modificartitulo, [this] { b_modificartituloClick(); });
    receivables::F_Faturamento_Nota_Saida = this;
    resize(760, 480);
}

// Closing first makes the new binding take effect and brings in titles saved since the last
// reading.
void TF_Faturamento_Nota_Saida::AbreTitulos()
{
    Q_Titulos->close();
    Q_Titulos->bind(u"sequencial_nota_saida"_s, browser_->Q_Nota_Fiscal->field(u"SEQUENCIAL_NOTA_SAIDA"_s).value());
    Q_Titulos->open();
}

// Requires an agent and a charge species on the note, fills a new title row from the note, and
// hands that unsaved row to the detail window.
void TF_Faturamento_Nota_Saida::b_adicionartituloClick()
{
    platform::Query& nota = *browser_->Q_Nota_Fiscal;
    const auto valor = [&](const char* campo) { return nota.field(QString::fromLatin1(campo)).value(); };
    // Both checks come before the list is made: abortSilently ends the click, so no row has been
    // inserted when a value is missing.
    if (nota.field(u"CODIGO_REPRESENTANTE"_s).isNull()) {
        platform::Messages::atencao(u"Agente de Vendas deve ser informado!"_s);
        platform::abortSilently();
    }
    if (nota.field(u"ID_ESPECIE_COBRANCA"_s).isNull()) {
        platform::Messages::atencao(u"Espécie de cobrança deve ser informada!"_s);
        platform::abortSilently();
    }
    // The charge species' title species and commitment.
    const platform::Result especie = banco().exec(uR"(
        SELECT et.codigo_especie, ec.codigo_empenho
          FROM tulva_fin.especie_cobranca ec
          LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = ec.sequencial_especie_titulo
         WHERE ec.id_especie_cobranca = :especie)"_s,
                                                  {{u"especie"_s, valor("ID_ESPECIE_COBRANCA")}});
    // The titles already related to the note give the ordinal of the new one: with two of them,
    // NumeroTituloDaNota below receives 3.
    const int titulos = banco().scalar(u"SELECT count(*) FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = :nota"_s,
                                       {{u"nota"_s, valor("SEQUENCIAL_NOTA_SAIDA")}}).toInt();

    auto lista = ListaDeTitulos(valor("CODIGO_EMPRESA").toDouble(), -1);
    platform::Query& titulo = *lista->Q_Titulo_Receber;
    titulo.insert(); // the list's defaults of a new title
    // Runs after insert() so that the note's values replace the list's defaults; a column the
    // list's query does not have is skipped.
    const auto define = [&](const char* campo, const QVariant& v) {
        if (platform::Field* f = titulo.findField(QString::fromLatin1(campo))) f->setValue(v);
    };
    define("CODIGO_CLIENTE", valor("CODIGO_CLIENTE"));
    define("CODIGO_EMPRESA", valor("CODIGO_EMPRESA"));
    define("CODIGO_EMPRESA_LOCAL", valor("CODIGO_EMPRESA"));
    define("CODIGO_REPRESENTANTE", valor("CODIGO_REPRESENTANTE"));
    define("ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA"));
    // The left join still gives a row when the charge species has no title species. CODIGO_ESPECIE
    // then keeps its default, while CODIGO_EMPENHO is overwritten even with null.
    if (especie.rowCount()) {
        if (!especie.value(0, 0).isNull()) define("CODIGO_ESPECIE", especie.value(0, 0));
        define("CODIGO_EMPENHO", especie.value(0, 1));
    }
    define("DATA_EMISSAO", valor("DATA_EMISSAO"));
    // Proposes the note's whole total, without subtracting titles it already has.
    define("VALOR", valor("VALOR_TOTAL_NOTA"));
    define("NUMERO_TITULO", NumeroTituloDaNota(valor("NOTA_SAIDA"), titulos + 1));
    define("ORIGEM", u"F"_s);

    receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista->Detalhe;
    // The origin stays the "F" set above, as the user cannot change it in the detail.
    detalhe.TravaOrigem = true;
    detalhe.RG_Origem->setEnabled(false);
    // Button and menu item are both hidden, because a further title started from the detail would
    // not receive the values copied from the note here.
    detalhe.EscondeBotao(detalhe.B_Novo);
    detalhe.Novo1->setVisible(false);
    detalhe.AlteraRegistro(titulo); // the new row stays an insertion
    AbreTitulos();
}

// Opens the title the grid stands on, found by the note's company and the title's key. Unlike
// adding, it leaves the origin group as the detail has it.
void TF_Faturamento_Nota_Saida::b_modificartituloClick()
{
    if (!Q_Titulos->active() || Q_Titulos->isEmpty()) return;
    auto lista = ListaDeTitulos(browser_->Q_Nota_Fiscal->field(u"CODIGO_EMPRESA"_s).asFloat(),
                                Q_Titulos->field(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat());
    // The title may have gone since the grid was read; the click then ends without opening the
    // detail or reading the grid again.
    if (lista->Q_Titulo_Receber->isEmpty()) return;
    receivables::TF_Titulo_Receber_Novo_Detalhe& detalhe = *lista->Detalhe;
    detalhe.EscondeBotao(detalhe.B_Novo);
    detalhe.Novo1->setVisible(false);
    detalhe.AlteraRegistro(*lista->Q_Titulo_Receber);
    AbreTitulos();
}

} // namespace tulva::invoicing
