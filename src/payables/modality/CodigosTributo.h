#pragma once

// The codes looked up on the modality window's tax and account sub-pages, as data: the payment
// code of a social-security or tax payment on six sub-pages (the HSBC member its own way), the
// social-security guide's (GPS) payment codes with the contributor identifier each requires, and
// the Citibank branches. The two fixed lists are constant tables the lookups read as one
// statement over bound arrays.

#include "payables/modality/BancosFornecedor.h"

#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
class Params;
} // namespace tulva::platform

namespace tulva::payables::modality {

// One payment-code member: the page, its edit of CODIGO_PARAMETRO_PAG_INSS, the lookup button,
// the F3 rule, whether it is the HSBC member (no message; the description looked up alone).
struct MembroCodigoPagamento {
    Pagina pagina;
    const char* edit;
    const char* botao;
    GuardaF3 guarda;
    bool hsbc;
};
extern const std::array<MembroCodigoPagamento, 6> kCodigosPagamento;
const MembroCodigoPagamento* CodigoPagamentoDe(Pagina pagina);

// The lookup of TULVA_RH.PARAMETRO_PAGAMENTO_INSS ("Código", "Descrição"), the word bound.
extern const QString kSqlParametrosInss;
// "Atenção! " and a carriage return before "Código de Pagamento não localizado!".
extern const QString kCodigoPagamentoNaoLocalizado;

struct ParametroInss {
    QVariant id;
    QString descricao;
};
// The parameter of a payment code (bound as an integer), nullopt when none has it.
std::optional<ParametroInss> LeParametroInss(platform::Connection& banco, qint64 codigo);

struct DecisaoCodigoPagamento {
    bool consulta = false;          // the code is looked up (a code other than empty or 0)
    std::vector<Escrita> escritas;
    QString erro;                   // the standard error dialog
};
// Whether a code is to be looked up: not Null and its integer value not 0.
bool ConsultaCodigoPagamento(const QVariant& codigo);
// What the parameter found (or not) writes: its reference and description; an unknown code
// clears both (the HSBC member without a word, the others after the message).
DecisaoCodigoPagamento SaiCodigoPagamento(bool hsbc, const std::optional<ParametroInss>& parametro);

// A GPS payment code: the code, its description and the digit of the identifier it requires
// (1 DEBCAD, 2 Referência, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB, 9 Número do Título de Cobrança).
struct CodigoGps {
    int codigo;
    const char* descricao;
    char tipo;
};
extern const std::array<CodigoGps, 76> kCodigosGps;
// The list the two Unibanco lookups read ("Código", "Descrição", "Tipo documento", by the type
// digit), the table bound as three arrays.
extern const QString kSqlCodigosGps;
platform::Params ParametrosCodigosGps();

// A Citibank branch: its three-character code and its city.
struct FilialCitibank {
    const char* codigo;
    const char* cidade;
};
extern const std::array<FilialCitibank, 11> kFiliaisCitibank;
// The branch list ("Código", "Filial", in the table's order) and the one branch of a code
// (:codigo_filial), both over the table bound as two arrays.
extern const QString kSqlFiliaisCitibank;
extern const QString kSqlFilialCitibank;
platform::Params ParametrosFiliaisCitibank();

} // namespace tulva::payables::modality
