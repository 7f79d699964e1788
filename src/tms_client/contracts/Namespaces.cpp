// The namespaces of the platform's catalogue: a key for each (the common start
// "Dominio.ObjetosDeValor." left off, as the tables write them; that namespace itself keeps its
// whole name), and the suffix that the wire name of a result envelope or page takes after an
// argument of that namespace.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kNamespaces = R"(
# The port types' namespace: that of the operations' wrappers, parameters, results and actions.
namespace Porta                         http://tempuri.org/
# The items of lists of texts, numbers and variants, and the upload body.
namespace Arrays                        http://schemas.microsoft.com/2003/10/Serialization/Arrays
namespace Mensagem                      http://schemas.microsoft.com/Message

# Data contracts: the data-contract base followed by the platform's namespace.
namespace DOZ.WebService                http://schemas.datacontract.org/2004/07/DOZ.WebService
namespace Dominio.Enumeradores          http://schemas.datacontract.org/2004/07/Dominio.Enumeradores
namespace Dominio.ObjetosDeValor        http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor
namespace CTe                            http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.CTe
namespace MDFe                           http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.MDFe
namespace Embarcador.Carga              http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga
namespace Embarcador.Carga.MontagemCarga  http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
namespace Embarcador.CTe                http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.CTe
namespace Embarcador.Documentos         http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Documentos
namespace Embarcador.Enumeradores       http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores
namespace Embarcador.ConfiguracaoContabil  http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
namespace Embarcador.Escrituracao       http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Escrituracao
namespace Embarcador.Financeiro          http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Financeiro
namespace Embarcador.Frete               http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frete
namespace Embarcador.Usuarios             http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Usuarios
namespace Embarcador.Frota               http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota
namespace Embarcador.Filial             http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial
namespace Embarcador.ICMS               http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ICMS
namespace Embarcador.ISS                http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.ISS
namespace Embarcador.Localidade         http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade
namespace Embarcador.Logistica          http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Logistica
namespace Embarcador.NFe                http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.NFe
namespace Embarcador.Pedido             http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido
namespace Embarcador.Produtos           http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Produtos
namespace Embarcador.Pessoas            http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas
namespace Enumerador                    http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador
namespace WebService                    http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService
namespace WebService.Carga              http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga
namespace WebService.Carregamento.EncaixeRetira  http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
namespace WebService.Carga.Agrupamento  http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
namespace WebService.Carga.Resumo       http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga.Resumo
namespace WebService.CargaCancelamento  http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CargaCancelamento
namespace WebService.GestaoPatio        http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.GestaoPatio
namespace WebService.CTe                http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe
namespace WebService.MDFe               http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe
namespace WebService.NFe                http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.NFe
namespace WebService.Ocorrencia         http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Ocorrencia
namespace WebService.Pedido             http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Pedido
namespace WebService.Rest               http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest
namespace WebService.Rest.Unilever      http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.Unilever

# The suffix of an instance's wire name, by the namespace of its argument (none for the XML
# Schema's int, boolean and string).
suffix WebService.Carga                 VQbIXuKl
suffix WebService.Carga.Resumo          pqvO6z3K
suffix WebService.CargaCancelamento     g6I2ue_Sm
suffix WebService.CTe                   pIzbOyUQ
suffix WebService.NFe                   gj5B5PAD
suffix WebService.MDFe                  UBGeyIFJ
suffix WebService.Pedido                R2jBdO9H
suffix Embarcador.Carga                 YCIsJlsP
suffix Embarcador.CTe                   _S2VakUsz
suffix Embarcador.Documentos            oGuvdyq5
suffix Embarcador.NFe                   6G1AQy_Sx
suffix Embarcador.Pedido                knUzgH84
suffix Embarcador.Enumeradores          TRAZTvlX
suffix Dominio.Enumeradores             CgwIm_SdB
suffix DOZ.WebService                   51p1vPsU
suffix Arrays                           uHEDJ7Dj
)";

} // namespace tulva::tms::contracts
