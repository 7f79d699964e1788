// Start-up and entry points of tulvafat: those of the frame (frame/BibliotecaFrame.inc).
#include "layouts/duplicatas_boletos/Boletos.h"
#include "layouts/duplicatas_boletos/Duplicatas.h"
#include "frame/Biblioteca.h"
// The fiscal documents' console is linked in with its emission-server client; its window arrives with the console.
#include "fiscal_docs/console/ClienteEdoc.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/detail/DivergenciasNotaEntrada.h"
#include "entry_notes/list/ImportacaoMultiCte.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/instalments/TF_GerarParcelasContasPagar.h"
#include "payables/modality/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "frame/MostraFormulario.h"
#include "integrations/IntegracoesSistema.h"
#include "invoicing/TF_Faturamento.h"
#include "manual_notes/TF_Nota_Avulsa.h"
// The transport-management platform's SOAP client is linked in; its console arrives with the
// integrations.
#include "tms_client/Clientes.h"
#include "layouts/manual_notes/CicloNotaAvulsa.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaBelquino.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaColbrente.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDolmira.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatra.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvesca.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvescaContinua.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaGastorel.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaLinferro.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaMorvelo.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaPomtera.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendal.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuendalNorte.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaQuiravel.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSambiras.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSilvadro.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaSorvane.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTramesk.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTrameskCP.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaUrtanel.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusa.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaValdrusaNovo.h"
#include "layouts/outgoing_notes/ImpressaoNotaSaidaAvulsaServicoSambiras.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoColbrente.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDolmira.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvesca.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaContinuo.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaFiliais.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoMorvelo.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoLinferro.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoPexinda.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuendalNorte.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoQuiravel.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoSilvadro.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoValdrusa.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoTramesk.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoZelmatra.h"
#include "orders/shipping/RegistroJanelaRomaneio.h"
#include <QCoreApplication>

#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"

namespace {

// The outside peers this library builds take the place of the built-in ones the consoles fall back
// on; the slot is read when a console installs its steps, so the order of start-up does not matter.
__attribute__((constructor)) void instalaIntegracoes()
{
    // The object is created while the library loads, when a QCoreApplication may not exist yet, so
    // its constructor must not need one. This function keeps no reference of its own: ownership
    // goes with the shared_ptr handed to the slot.
    tulva::fiscal_docs::integrations::DefineIntegracoes(std::make_shared<tulva::integrations::IntegracoesSistema>());
}

// The entry-note console creates its detail window and its XML import dialog through base/'s slot, filled here.
__attribute__((constructor)) void registraJanelasNotaEntrada()
{
    // Registration has to happen at load because the console reaches these windows only through
    // the slots. A new detail window needs its own call in this block. The full namespace matters
    // too: payables::detail has a RegistraJanelaDetalhe of its own, registered further down, and
    // the two fill different slots.
    tulva::entry_notes::detail::RegistraJanelaDetalhe();
    tulva::entry_notes::detail::RegistraJanelaItem();
    tulva::entry_notes::detail::RegistraJanelaTributacao();
    tulva::entry_notes::detail::RegistraJanelaOrdemCompra();
    tulva::entry_notes::detail::RegistraJanelasVinculos();
    tulva::entry_notes::detail::RegistraJanelaCusto();
    tulva::entry_notes::detail::RegistraJanelaDocumentosReferenciados();
    tulva::entry_notes::detail::RegistraJanelaDivergencias();
    tulva::entry_notes::detail::RegistraJanelaAnexos();
    // The XML side takes two registrations, one for the dialog and one for the document import.
    // Neither call stands in for the other.
    tulva::entry_notes::xml_import::RegistraDialogoXml();
    tulva::entry_notes::xml_import::RegistraImportacaoDocumento();
}

// The transport-management console imports a load's CT-e through base/'s slot of the entry-note
// list's Multi CT-e import, filled here.
__attribute__((constructor)) void registraImportacaoCTeMultiCte() { tulva::entry_notes::list::RegistraImportacaoCTeMultiCte(); }

// The payables list creates its detail window through titles/' slot, filled here.
__attribute__((constructor)) void registraDetalhePagar() { tulva::payables::detail::RegistraJanelaDetalhe(); }
// Its "G&erar Parcelas" opens the instalment dialog through the same slots.
__attribute__((constructor)) void registraParcelasPagar() { tulva::payables::instalments::RegistraGerarParcelas(); }
// Its modality tab opens the modality window through the same slots.
__attribute__((constructor)) void registraModalidadePagar() { tulva::payables::modality::RegistraJanelaModalidade(); }

// The order list's "&Gerar Romaneio" opens the romaneio windows through its call point, filled here.
__attribute__((constructor)) void registraJanelasRomaneio() { tulva::orders::shipping::RegistraJanelasRomaneio(); }

// The entry tax rules view is one instance shared by the windows that offer it, which none of
// them frees: it goes when the library unloads, while the application still exists.
__attribute__((destructor)) void liberaRegrasImposto()
{
    // At process exit the destructor can run after the application object is gone, and Qt does not
    // support destroying widgets then. In that case the view is left alone and its memory goes
    // with the process. When the library is unloaded earlier, the instance still exists and the
    // view is freed before its code is unmapped.
    if (QCoreApplication::instance()) tulva::entry_notes::tax_rules::LiberaRegrasImposto();
}

} // namespace

// "Faturamento de Saída".
void executa_faturamento(void* dono, bool modal)
{
    // The window is not built here. ExecutaJanela receives a factory and calls it with the parent
    // widget to use, so the raw dono never reaches the window's constructor. The lambda captures
    // nothing, so no state of this call has to outlive it.
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::invoicing::TF_Faturamento(o); });
}

// Sambiras' service note, called by the host with its manual-note form and its printer.
void ex_impressao_nota_saida_avulsa_servico_Sambiras(void* formulario, void* impressora)
{
    // Unlike the manual-note layouts below, this one is called directly with both raw pointers,
    // without ChamaDoHost, so it has to interpret the form and the printer by itself.
    tulva::layouts::outgoing_notes::impressao_nota_saida_avulsa_servico_Sambiras(formulario, impressora);
}

// The manual-note layouts, called by the host with their owner and its printer after it wrote the
// notes under key 0; the silent abort (a hand-over done, a refused note told) crosses as
// platform::Abort.
void ex_impressao_nota_avulsa_quendal(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    // The layout is passed as a function pointer and runs inside ChamaDoHost, which gives the
    // manual-note exports one common way in from the host. The using directive stays inside the
    // function so that manual_notes names do not spread to the return-note exports further down,
    // which call ChamaDoHost with return_notes open.
    ChamaDoHost(&ImpressaoNotaAvulsaQuendal, dono, impressora);
}

// Quendal and QuendalNorte are separate layouts with separate exports. Nothing here chooses
// between them at run time: the name that the host calls decides.
void ex_impressao_nota_avulsa_quendalnorte(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaQuendalNorte, dono, impressora);
}

void ex_impressao_nota_avulsa_sorvane(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    // Neither pointer is examined here; both go on as received, so any check on the owner or the
    // printer belongs to ChamaDoHost or the layout.
    ChamaDoHost(&ImpressaoNotaAvulsaSorvane, dono, impressora);
}

void ex_impressao_nota_avulsa_quiravel(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaQuiravel, dono, impressora);
}

void ex_impressao_nota_avulsa_valdrusa(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaValdrusa, dono, impressora);
}

// The exported name keeps the capitals of the layout's name, while
// ex_impressao_nota_avulsa_valdrusa above is all lower case. Exported names are case-sensitive, so
// a caller must use each one exactly as written, and tidying the spelling would break it.
void ex_ImpressaoNotaAvulsaValdrusaNovo(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaValdrusaNovo, dono, impressora);
}

void ex_impressao_nota_avulsa_morvelo(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaMorvelo, dono, impressora);
}

// The first of six manual-note exports for Duvesca: this one, ibiuna, itajai, continuo, iguatemi
// and jiparana. Each has its own layout function, so a change meant for the whole group has to be
// checked against all six.
void ex_impressao_nota_avulsa_duvesca(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDuvesca, dono, impressora);
}

void ex_impressao_nota_avulsa_duvesca_ibiuna(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    // The variant is fixed by the function pointer alone. The host passes no branch argument, so
    // calling ex_impressao_nota_avulsa_duvesca instead would print the general layout without any
    // error from this wrapper.
    ChamaDoHost(&ImpressaoNotaAvulsaDuvescaIbiuna, dono, impressora);
}

void ex_impressao_nota_avulsa_duvesca_itajai(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDuvescaItajai, dono, impressora);
}

void ex_impressao_nota_avulsa_pomtera(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    // To add a layout, follow this pattern: a function named by its pointer, the two host
    // arguments passed on in the same order, and a line in the export list. Both arguments are
    // void*, so the compiler would not notice them swapped.
    ChamaDoHost(&ImpressaoNotaAvulsaPomtera, dono, impressora);
}

void ex_impressao_nota_avulsa_linferro(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaLinferro, dono, impressora);
}

void ex_impressao_nota_avulsa_urtanel(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaUrtanel, dono, impressora);
}

void ex_impressao_nota_avulsa_gastorel(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaGastorel, dono, impressora);
}

void ex_impressao_nota_avulsa_silvadro(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaSilvadro, dono, impressora);
}

// No included header is named after this layout; its declaration comes in through another one.
// Removing a header because no export seems to match its name can therefore break an export such
// as this.
void ex_ImpressaoNotaAvulsaPexinda(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaPexinda, dono, impressora);
}

// Like Pexinda above, declared through a header that carries another name.
void ex_impressao_nota_avulsa_fulvaro(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaFulvaro, dono, impressora);
}

void ex_ImpressaoNotaAvulsaColbrente(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaColbrente, dono, impressora);
}

// Distinct from Sambiras' service note above: this is a manual-note layout that goes through
// ChamaDoHost, while the service note belongs to outgoing_notes and is called directly.
void ex_ImpressaoNotaAvulsaSambirasMassaranduba(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaSambirasMassaranduba, dono, impressora);
}

void ex_impressao_nota_avulsa_belquino(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaBelquino, dono, impressora);
}

// The export and the layout say Continuo while the included header says Continua, so a text search
// for one spelling misses the other.
void ex_impressao_nota_avulsa_duvesca_continuo(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDuvescaContinuo, dono, impressora);
}

// The export depends on the layout's name only through the pointer in its body. Renaming the
// layout function leaves the host unaffected; renaming the export does not.
void ex_impressao_nota_avulsa_duvesca_iguatemi(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDuvescaIguatemi, dono, impressora);
}

void ex_impressao_nota_avulsa_duvesca_jiparana(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDuvescaJiparana, dono, impressora);
}

void ex_impressao_nota_avulsa_tramesk(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaTramesk, dono, impressora);
}

// A separate layout from Tramesk, with its own header. The exported name runs trameskcp together
// in lower case, whereas the layout is spelled TrameskCP.
void ex_impressao_nota_avulsa_trameskcp(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaTrameskCP, dono, impressora);
}

void ex_impressao_nota_avulsa_dolmira(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaDolmira, dono, impressora);
}

void ex_impressao_nota_avulsa_zelmatra(void* dono, void* impressora)
{
    using namespace tulva::layouts::manual_notes;
    ChamaDoHost(&ImpressaoNotaAvulsaZelmatra, dono, impressora);
}

// The return-note layouts: the host's returns screen and its printer.
void ex_impressao_nota_devolucao_duvesca_ibiuna(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    // Here ChamaDoHost is looked up with return_notes open, and the first pointer is the returns
    // screen instead of an owner. A manual-note layout must not be passed from this group, since
    // it would be given a screen it does not expect.
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvescaIbiuna, tela, impressora);
}

// The exported name is spelled ijatai and the layout Itajai. Callers find the function by the
// exported spelling, so the two must be kept as they stand.
void ex_impressao_nota_devolucao_duvesca_ijatai(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvescaItajai, tela, impressora);
}

void ex_impressao_nota_devolucao_duvesca(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvesca, tela, impressora);
}

// Continuous and plain Duvesca returns are two exports, as they are for the manual notes, so the
// form is settled before any layout code runs.
void ex_impressao_nota_devolucao_duvesca_continuo(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvescaContinuo, tela, impressora);
}

// The capitals match those of the Colbrente manual-note export. Pexinda and ValdrusaNovo follow
// the same mixed-case form in both groups, while the other names start with ex_impressao_nota.
void ex_ImpressaoNotaDevolucaoColbrente(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoColbrente, tela, impressora);
}

void ex_impressao_nota_devolucao_silvadro(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoSilvadro, tela, impressora);
}

void ex_ImpressaoNotaDevolucaoPexinda(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoPexinda, tela, impressora);
}

// Only quendalnorte has a return-note export here; the plain quendal name serves manual notes, so
// one cannot be derived from the other by swapping avulsa for devolucao.
void ex_impressao_nota_devolucao_quendalnorte(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoQuendalNorte, tela, impressora);
}

void ex_impressao_nota_devolucao_morvelo(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoMorvelo, tela, impressora);
}

// The exported name ends in dolmirae, whereas the manual-note one ends in dolmira. A caller that
// builds names from a common suffix has to allow for this difference.
void ex_impressao_nota_devolucao_dolmirae(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDolmira, tela, impressora);
}

void ex_impressao_nota_devolucao_valdrusa(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoValdrusa, tela, impressora);
}

// Valdrusa has two return layouts, and this newer-named one does not take over the export above;
// both remain callable.
void ex_ImpressaoNotaDevolucaoValdrusaNovo(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoValdrusaNovo, tela, impressora);
}

void ex_impressao_nota_devolucao_zelmatra(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoZelmatra, tela, impressora);
}

// Iguatemi and Jiparana each get their own export for returns too, so the manual and return groups
// of Duvesca cover the same six variants.
void ex_impressao_nota_devolucao_duvesca_iguatemi(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvescaIguatemi, tela, impressora);
}

void ex_impressao_nota_devolucao_duvesca_jiparana(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoDuvescaJiparana, tela, impressora);
}

void ex_impressao_nota_devolucao_tramesk(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoTramesk, tela, impressora);
}

// As with the manual notes, the CP layout is reached only by its own name; the Tramesk export
// above never falls through to it.
void ex_impressao_nota_devolucao_trameskcp(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoTrameskCP, tela, impressora);
}

void ex_impressao_nota_devolucao_quiravel(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoQuiravel, tela, impressora);
}

void ex_impressao_nota_devolucao_linferro(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoLinferro, tela, impressora);
}

// Declared through an included header not named after it, as no return-note header carries the
// name Urtanel.
void ex_impressao_nota_devolucao_urtanel(void* tela, void* impressora)
{
    using namespace tulva::layouts::return_notes;
    ChamaDoHost(&ImpressaoNotaDevolucaoUrtanel, tela, impressora);
}

// "Notas Entrada", the entry-note console. The system opens it from no export of its own (only the
// Multi CT-e import creates it, hidden); this window export, named after its window as the
// library's other windows are, is ours.
void Ex_F_Nota_Entrada_Novo(void* dono, bool modal)
{
    // No set-up is needed before this call: the slots through which the console creates its detail
    // windows and its XML dialog were filled by registraJanelasNotaEntrada when the library
    // loaded.
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::entry_notes::list::TF_Nota_Entrada_Novo(o); });
}

// "Nota Fiscal de Saída Manual".
void ex_nota_avulsa(void* dono, bool modal)
{
    // This opens the manual-note window itself. The ex_impressao_nota_avulsa exports above print
    // notes and take a printer as their second argument, where this one takes the modal flag.
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::manual_notes::TF_Nota_Avulsa(o); });
}

#include "layouts/duplicatas_boletos/EntradasBiblioteca.inc"

// Duplicate layouts take a single argument, the notes, and no printer pointer. They go through
// ChamaDuplicata, which also receives the layout's name as text.
void ex_impressao_duplicata_zelmatra(void* notas)
{
    using namespace tulva::layouts::duplicatas_boletos;
    ChamaDuplicata(&ImpressaoDuplicataZelmatra, "zelmatra", notas);
}

void ex_impressao_duplicata_coribanta(void* notas)
{
    using namespace tulva::layouts::duplicatas_boletos;
    // The text repeats the suffix of the exported name, here coribanta. The compiler does not
    // compare it with the function pointer, so an export copied from its neighbour needs both
    // changed, or one layout would run under another's name.
    ChamaDuplicata(&ImpressaoDuplicataCoribanta, "coribanta", notas);
}

void ex_impressao_duplicata_morvelo(void* notas)
{
    using namespace tulva::layouts::duplicatas_boletos;
    // The notes pointer is passed on unread, so its interpretation is left entirely to
    // ChamaDuplicata and the layout.
    ChamaDuplicata(&ImpressaoDuplicataMorvelo, "morvelo", notas);
}
