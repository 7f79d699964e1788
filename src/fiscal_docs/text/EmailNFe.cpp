#include "fiscal_docs/text/EmailNFe.h"

#include "fiscal_docs/text/RegrasEmail.h"

namespace tulva::fiscal_docs::text {

void montarEmailNFe(QStringList& lista, const QString& destinatarios, const QString& transportadora,
                    const QString& numero)
{
    lista.append(LinhasEmailNFe(destinatarios, transportadora, numero));
}

void montarEmailNFSe(QStringList& lista, const QString& destinatarios, const QString& transportadora,
                     const QString& numero)
{
    lista.append(LinhasEmailNFSe(destinatarios, transportadora, numero));
}

} // namespace tulva::fiscal_docs::text
