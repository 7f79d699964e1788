// The quendalnorte sanitary certificate: the quendal form's totals changed.
#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendalNorte.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Settings.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// Prints the quendal cycle with three totals entries replaced: positions 24/76 and 24/97 get empty
// content, and the shipper at 28/86 comes straight from the query. The start function therefore
// stores just the consignee and sender, and no "embarcador" text is needed.
const Bloco& TotaisQuendalNorte()
{
    // Being local, the static is built on the first call, after kTotaisQuendal in its own source
    // file is initialized; at namespace scope that order would not be guaranteed.
    static const Bloco bloco = kTotaisQuendal.trocando({
        {24, 76, comp17, {}},
        {24, 97, comp17, {}},
        {28, 86, comp17, campo("EMBARCADOR")},
    });
    return bloco;
}

} // namespace

void ImpressaoCertificadoSanitarioQuendalNorte(FormularioCertificado& f)
{
    ImprimeCertificado(f, CicloQuendal(TotaisQuendalNorte(), [](FormularioCertificado& fo, EstadoCertificado& e) {
                           e.nota.textos[u"consignatario"_s] = fo.Q_Relatorio->field(u"CONSIGNATARIO"_s).asString();
                           e.nota.textos[u"remetente"_s] = platform::setting(u"certificado_sanitario_quendalnorte/remetente"_s,
                                                                             u"CORIBANTA DISTRIBUIDORA LTDA"_s);
                       }));
}

void impressao_certificado_sanitario_quendalnorte(FormularioCertificado& f) { ImpressaoCertificadoSanitarioQuendalNorte(f); }

} // namespace tulva::layouts::certificates
