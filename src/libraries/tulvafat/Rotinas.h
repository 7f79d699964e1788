#pragma once

// The configured routines of the library's list (Exports.inc): every body declared from its line,
// and what its export ex_<body> does with its one argument. Rotinas.cpp defines the exports from
// the same lines; a test reaches the routines the same way, through LeiautesNotaSaida(), by their
// exported names.
#include "layouts/certificates/CicloCertificado.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"
#include "platform/Error.h"
#include "platform/Exports.h"

#include <span>

#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_DECLARA_##kind(body)
#define TULVA_DECLARA_ImpressaoNotaSaida(body) \
    namespace tulva::layouts::outgoing_notes { void body(invoicing::TF_Nota_Faturada& notas); }
#define TULVA_DECLARA_ImpressaoCertificadoInspecao(body) \
    namespace tulva::layouts::certificates { void body(FormularioCertificado& formulario); }
#define TULVA_DECLARA_ImpressaoGuiaTransito TULVA_DECLARA_ImpressaoCertificadoInspecao
#include "Exports.inc"
#undef TULVA_DECLARA_ImpressaoGuiaTransito
#undef TULVA_DECLARA_ImpressaoCertificadoInspecao
#undef TULVA_DECLARA_ImpressaoNotaSaida
#undef TULVA_ROTINA
#undef TULVA_EXPORT

namespace tulva::layouts::outgoing_notes {

// An outgoing-note layout's export takes the address of a variable holding the invoiced-notes
// browser.
template <void (*Corpo)(invoicing::TF_Nota_Faturada&)>
void ExportaLeiauteNotaSaida(void* notas)
{
    Corpo(NotasDoArgumento(notas));
}

} // namespace tulva::layouts::outgoing_notes

namespace tulva::layouts::certificates {

// A certificate layout's export takes the address of the variable holding the certificate form
// (F_Rel_Nota_Avulsa_Certificado_Inspecao); a null address or form is refused.
template <void (*Corpo)(FormularioCertificado&)>
void ExportaLeiauteCertificado(void* formulario)
{
    auto* const* f = static_cast<FormularioCertificado* const*>(formulario);
    if (!f || !*f) throw platform::Error(QStringLiteral("Formulário do certificado não informado."));
    Corpo(**f);
}

} // namespace tulva::layouts::certificates

// The function the export ex_<body> of a line of the list runs.
#define TULVA_EXPORTA_ImpressaoNotaSaida(body) \
    ::tulva::layouts::outgoing_notes::ExportaLeiauteNotaSaida<&::tulva::layouts::outgoing_notes::body>
#define TULVA_EXPORTA_ImpressaoCertificadoInspecao(body) \
    ::tulva::layouts::certificates::ExportaLeiauteCertificado<&::tulva::layouts::certificates::body>
#define TULVA_EXPORTA_ImpressaoGuiaTransito TULVA_EXPORTA_ImpressaoCertificadoInspecao

namespace tulva::layouts::outgoing_notes {

// The outgoing-note layouts of the list as the entries of an export table, each the function its
// export runs: what a test hands frame::ChamaRotinaConfigurada to call a layout by its configured
// name as the browser does. Only a program that links every layout may call it.
inline std::span<const platform::ExportEntry> LeiautesNotaSaida()
{
    static const platform::ExportEntry leiautes[] = {
#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_LEIAUTE_##kind(body)
#define TULVA_LEIAUTE_ImpressaoNotaSaida(body) \
    {"ex_" #body, platform::ExportKind::ImpressaoNotaSaida, reinterpret_cast<void*>(&TULVA_EXPORTA_ImpressaoNotaSaida(body))},
#define TULVA_LEIAUTE_ImpressaoCertificadoInspecao(body)
#define TULVA_LEIAUTE_ImpressaoGuiaTransito(body)
#include "Exports.inc"
#undef TULVA_LEIAUTE_ImpressaoGuiaTransito
#undef TULVA_LEIAUTE_ImpressaoCertificadoInspecao
#undef TULVA_LEIAUTE_ImpressaoNotaSaida
#undef TULVA_ROTINA
#undef TULVA_EXPORT
    };
    return leiautes;
}

} // namespace tulva::layouts::outgoing_notes

namespace tulva::layouts::certificates {

// The certificate and transit-guide layouts of the list as export entries, each the function its export runs: the
// table a test gives the certificate form (Exportacoes) to reach them by configured name.
inline std::span<const platform::ExportEntry> LeiautesCertificado()
{
    static const platform::ExportEntry leiautes[] = {
#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_LEIAUTE_##kind(body)
#define TULVA_LEIAUTE_ImpressaoNotaSaida(body)
#define TULVA_LEIAUTE_ImpressaoCertificadoInspecao(body) \
    {"ex_" #body, platform::ExportKind::ImpressaoCertificadoInspecao, \
     reinterpret_cast<void*>(&TULVA_EXPORTA_ImpressaoCertificadoInspecao(body))},
#define TULVA_LEIAUTE_ImpressaoGuiaTransito(body) \
    {"ex_" #body, platform::ExportKind::ImpressaoGuiaTransito, \
     reinterpret_cast<void*>(&TULVA_EXPORTA_ImpressaoGuiaTransito(body))},
#include "Exports.inc"
#undef TULVA_LEIAUTE_ImpressaoGuiaTransito
#undef TULVA_LEIAUTE_ImpressaoCertificadoInspecao
#undef TULVA_LEIAUTE_ImpressaoNotaSaida
#undef TULVA_ROTINA
#undef TULVA_EXPORT
    };
    return leiautes;
}

} // namespace tulva::layouts::certificates
