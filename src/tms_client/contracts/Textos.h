#pragma once

// The texts of the platform's catalogue (soap/README.md gives their format), read together by
// Catalogo() in the order of its list.

namespace tulva::tms::contracts {

extern const char* const kNamespaces; // every namespace key and the instances' suffixes
extern const char* const kSerializacao; // the lists of primitive items and StreamBody
extern const char* const kEnvelopes;    // DOZ.WebService: the result envelopes and pages
extern const char* const kEnumeradores;           // Dominio.Enumeradores and Enumerador
extern const char* const kEnumeradoresEmbarcador; // Embarcador.Enumeradores
extern const char* const kLocalidade;             // Embarcador.Localidade: addresses, countries, regions
extern const char* const kObjetosDeValor;         // Dominio.ObjetosDeValor: the general values
extern const char* const kPessoas;                // Embarcador.Pessoas: persons, firms, bank data
extern const char* const kFilial;                 // Embarcador.Filial: the shipper's branch
extern const char* const kLogistica;              // Embarcador.Logistica: sub-areas, border crossings
extern const char* const kFrota;                  // Embarcador.Frota: vehicles, equipment, models, owners
extern const char* const kCarga;                  // Embarcador.Carga: drivers, vehicle models, a load's references, its sea leg
extern const char* const kWebServiceCarga;        // WebService.Carga: protocols, orders, invoices, loads, situations
extern const char* const kCancelamento;           // WebService.CargaCancelamento: a load's cancellation
extern const char* const kPedido;                 // Embarcador.Pedido and Produtos: products and what classifies them
extern const char* const kFinanceiro;             // Embarcador.Financeiro: result centre, account plan, justification
extern const char* const kFrete;                  // Embarcador.Frete: freight value, components, route freight
extern const char* const kNFe;                    // Embarcador.NFe and the tax and accounting namespaces: notes, stubs, tokens, ICMS, ISS
extern const char* const kCTe;                    // Embarcador.CTe: the CT-e model, its modes, documents, insurance
extern const char* const kWebServiceCTe;          // WebService.CTe and CTe: the CT-e as the queries return it, invoices, CC-e
extern const char* const kMDFe;                   // WebService.MDFe and MDFe: manifests, CIOT, toll vouchers
extern const char* const kWebService;             // WebService, its Pedido, Ocorrencia and Rest namespaces
extern const char* const kPortas;       // the load service's port type ICargas and its operations
extern const char* const kPortaNFe;     // the NF-e service's port type INFe
extern const char* const kPortaCTe;     // the CT-e service's port type ICTe
extern const char* const kPortaMDFe;    // the MDF-e service's port type IMDFe
extern const char* const kRavovadUvaz;  // the invoice-care port, registered only
extern const char* const kPamCard;      // the freight-payment service's contract, registered only

} // namespace tulva::tms::contracts
