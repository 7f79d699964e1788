// The platform's port factories.
#include "tms_client/Clientes.h"

#include "platform/Error.h"
#include "platform/Settings.h"
#include "tms_client/Catalogo.h"

namespace tulva::tms {

QString EnderecoPadrao(const Servico& servico, bool wsdl)
{
    // Surrounding spaces and every final slash are dropped, because each service path begins with
    // its own slash; a setting ending in "//" still joins with exactly one.
    QString base = platform::setting(QStringLiteral("tms/endereco")).trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    // Tested after the trimming, so a setting made only of spaces or slashes also counts as not
    // configured.
    if (base.isEmpty())
        throw platform::Error(QStringLiteral("O endereço da plataforma de transporte não está configurado (tms/endereco)."));
    return base + QString::fromLatin1(servico.caminho) + (wsdl ? QStringLiteral("?wsdl") : QString());
}

soap::Port NovoCliente(const Servico& servico, bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    // The setting is read only when no address is given, so a caller with its own address does not
    // need it configured. In description mode such an address must already lead to the WSDL, as
    // "?wsdl" is not added to it.
    const QString destino = endereco.isEmpty() ? EnderecoPadrao(servico, wsdl) : endereco;
    return soap::Bind(Catalogo(), QString::fromLatin1(servico.tipoPorta), wsdl, destino, QString::fromLatin1(servico.nome),
                      QString::fromLatin1(servico.porta), std::move(http));
}

soap::Port NewCargasClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    return NovoCliente(kCargas, wsdl, endereco, std::move(http));
}

soap::Port NewNFeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    // This kNFe is the Servico of Clientes.h, not the catalogue text of the same name in the
    // contracts namespace.
    return NovoCliente(kNFe, wsdl, endereco, std::move(http));
}

soap::Port NewCTeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    return NovoCliente(kCTe, wsdl, endereco, std::move(http));
}

soap::Port NewMDFeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http)
{
    return NovoCliente(kMDFe, wsdl, endereco, std::move(http));
}

} // namespace tulva::tms
