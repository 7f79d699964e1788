/*
 * Holds a service catalogue as plain text and turns it into one soap::Catalogue that the tests
 * share. The text runs from namespaces and suffixes through lists, enumerations and contracts,
 * each placed in a namespace by the "in" line above it, to the envelope shapes, their instances
 * and the port. Control enters through the accessor, whose first call builds the catalogue; later
 * calls return the same object. Tests look up types, members and operations by these names, and
 * the writer tests compare requests with stored files, so renaming or reordering an entry here
 * changes their results.
 */
#pragma once

// The test catalogue: every type in both optional occurrences (Tudo) and both required ones
// (Reserva, in an order of its own), a list of contracts of another namespace, lists of int,
// string, anyType and of an enumeration, an enumeration value with a cedilla, StreamBody, the
// primitive envelopes and pages, and a port whose operations carry them.

#include "soap/Catalogue.h"

namespace tulva::test {

// An instance of a shape is named by the shape, its argument and the suffix of the argument's
// namespace. Situacao lives in Enumeradores, whose suffix is eNum3r, so RetornoOf gives
// RetornoOfSituacaoeNum3r; int has no suffix and gives RetornoOfint. Nesting repeats the step:
// PaginacaoOfPessoacAd4stRo is itself in Envelopes, so wrapping it appends 51p1vPsU as well. Tudo
// lists its members alphabetically but Reserva does not (Numero, Navio, Chegada), so sorting
// members by name would show up as a wrong request. In the port, %operationName% stands for the
// operation: Consultar has the action urn:teste:porta/ITeste/Consultar and the result element
// ConsultarResult.
inline constexpr char kCatalogoTeste[] = R"(
namespace Porta         urn:teste:porta
namespace Cadastro      urn:teste:Cadastro
namespace Frota         urn:teste:Frota
namespace Enumeradores  urn:teste:Enumeradores
namespace Envelopes     urn:teste:Envelopes
namespace Arrays        urn:teste:Arrays
namespace Mensagem      urn:teste:Mensagem

suffix Cadastro         cAd4stRo
suffix Frota            fR0ta
suffix Enumeradores     eNum3r
suffix Envelopes        51p1vPsU

in Arrays
list ArrayOfstring      string
list ArrayOfint         int
list ArrayOfanyType     anyType

in Mensagem
bytes StreamBody

in Enumeradores
enum Situacao
    Aberta  Cancelada
    Conciliação  EmAnálise
list ArrayOfSituacao    Situacao

in Frota
contract Veiculo
    Placa           string                              optional nillable
    Reboques        list of Veiculo item Veiculo        optional nillable
    Tara            decimal                             optional
list ArrayOfVeiculo     Veiculo

in Cadastro
contract Pessoa
    Documento       string                              optional nillable
    Nascimento      dateTime                            optional
    Nome            string                              optional nillable
list ArrayOfPessoa      Pessoa

contract Tudo           a note
    Apelidos        list of string item apelido         optional nillable
    Arquivo         base64Binary                        optional
    DataHora        dateTime                            optional
    DataHoraNula    dateTime                            optional nillable
    Decimal         decimal                             optional
    DecimalNulo     decimal                             optional nillable
    Duplo           double                              optional
    Flag            boolean                             optional
    FlagNula        boolean                             optional nillable
    Inteiro         int                                 optional
    InteiroNulo     int                                 optional nillable
    ListaAny        list of anyType item anyType        optional nillable
    ListaInt        list of int item int                optional nillable
    ListaSituacao   list of Situacao item Situacao      optional nillable
    ListaTexto      list of string item string          optional nillable
    Longo           long                                optional
    LongoNulo       long                                optional nillable
    Pessoa          Pessoa                              optional nillable
    PessoaSimples   Pessoa                              optional
    Qualquer        anyType                             optional nillable
    Situacao        Situacao                            optional
    SituacaoNula    Situacao                            optional nillable
    Texto           string                              optional
    TextoNulo       string                              optional nillable
    Veiculos        list of Veiculo item Veiculo        optional nillable

# Always written, in the service's own order.
contract Reserva
    Numero          int                                 required
    Navio           string                              required nillable
    Chegada         dateTime                            required
    Partida         dateTime                            required nillable
    Valor           decimal                             required
    Peso            decimal                             required nillable
    Agente          Pessoa                              required nillable
    Ativa           boolean                             required
    Portos          list of string item string          required nillable
    Situacao        Situacao                            required

in Envelopes
shape RetornoOf T
    CodigoMensagem          int                 optional
    DataRetorno             string              optional nillable
    Mensagem                string              optional nillable
    Objeto                  T                   optional nillable?
    Status                  boolean             optional

shape PaginacaoOf T
    Itens                   list of T item T    optional nillable
    NumeroTotalDeRegistro   int                 optional

RetornoOf   RetornoOfint                                    int
RetornoOf   RetornoOfboolean                                boolean
RetornoOf   RetornoOfstring                                 string
RetornoOf   RetornoOfSituacaoeNum3r                         Situacao
RetornoOf   RetornoOfTudocAd4stRo                           Tudo
RetornoOf   RetornoOfArrayOfVeiculofR0ta                    list of Veiculo item Veiculo
RetornoOf   RetornoOfPaginacaoOfint51p1vPsU                 PaginacaoOfint
RetornoOf   RetornoOfPaginacaoOfPessoacAd4stRo51p1vPsU      PaginacaoOfPessoacAd4stRo
PaginacaoOf PaginacaoOfint                                  int
PaginacaoOf PaginacaoOfPessoacAd4stRo                       Pessoa

port ITeste {5E1F0C2A-0000-4000-8000-000000000001}
    namespace   Porta
    action      urn:teste:porta/ITeste/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op Eco -> Tudo
        valor       Tudo
    op Reservar -> RetornoOfint
        reserva     Reserva
    op Enviar -> RetornoOfstring
        arquivo     StreamBody
    op Consultar -> RetornoOfboolean
        codigo      int
        nome        string
        quando      dateTime nillable
        ativa       boolean
        situacao    Situacao
        codigos     list of int item int
        pessoa      Pessoa
    op Paginas -> RetornoOfPaginacaoOfint51p1vPsU
        inicio      int
        limite      int
    op Pessoas -> RetornoOfPaginacaoOfPessoacAd4stRo51p1vPsU
        inicio      int
        limite      int
    op Veiculos -> RetornoOfArrayOfVeiculofR0ta
    op Situacoes -> RetornoOfSituacaoeNum3r
)";

// Hands out a const reference, so one test cannot alter the catalogue through it for the next. The
// function is inline, and the static inside it is therefore one object for the whole program, even
// when several test sources include this header.
inline const soap::Catalogue& CatalogoTeste()
{
    // Built on the first call rather than at program start, so its construction does not depend on
    // the order in which other globals are initialised. The language makes concurrent first calls
    // wait for a single construction. If the constructor throws, nothing is kept and the next call
    // tries again, so an error in the text surfaces in each test that asks for the catalogue.
    static const soap::Catalogue c({{"CatalogoTeste", kCatalogoTeste}});
    // The reference stays valid until static objects are destroyed at exit, so tests may keep it,
    // or ports bound to it, for their whole run.
    return c;
}

} // namespace tulva::test
