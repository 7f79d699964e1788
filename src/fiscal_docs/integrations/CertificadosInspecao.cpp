// "Certificados" of the document manager and the built-in, unavailable certificate window.
#include "fiscal_docs/integrations/CertificadosInspecao.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

namespace tulva::fiscal_docs::integrations {

void CertificadosIndisponiveis::TF_Rel_Nota_Avulsa_Certificado_Inspecao(double)
{
    throw platform::Error(TextoIndisponivel(QStringLiteral("Certificados")));
}

// Notes and ids are gathered in a single pass, so the windows opened later no longer depend on
// where the query stands.
void BtnCertificadosClick(console::TF_eDoc& janela, CertificadosInspecao& certificados)
{
    platform::Query& q = *janela.selecionarNFe();
    QList<outputs::NotaImpressao> notas;
    QList<double> ids;
    for (q.first(); !q.eof(); q.next()) {
        const platform::Field& forma = q.field(QStringLiteral("FORMA_EMISSAO"));   // none is the normal form
        // A null FORMA_EMISSAO is passed as 1, so a note with no form recorded is judged exactly
        // like one stored with form 1.
        notas.append({q.field(QStringLiteral("SITUACAO")).asString(), forma.isNull() ? 1 : forma.asInteger(),
                      q.field(QStringLiteral("NUMERO_DOCUMENTO")).asString()});
        ids << q.field(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    }
    // Every note checked before the first window opens.
    if (const auto recusa = outputs::RecusaSelecaoAutorizada(notas)) {
        platform::Messages::advertencia(*recusa);
        // The warning has already told the user the reason, so Abort only stops the click before
        // the window loop.
        throw platform::Abort();
    }
    for (double id : ids) certificados.TF_Rel_Nota_Avulsa_Certificado_Inspecao(id);
}

void InstalaCertificados(console::TF_eDoc& janela, std::shared_ptr<CertificadosInspecao> certificados)
{
    // The lambda shares ownership of the certificates but refers to the console by reference,
    // which works because the console itself holds the lambda.
    janela.certificadosFacade = [&janela, certificados] { BtnCertificadosClick(janela, *certificados); };
}

} // namespace tulva::fiscal_docs::integrations
