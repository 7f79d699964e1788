#pragma once

#include "layouts/base/PautaFiscal.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::layouts {

// The legal names a layout prints in its producer line for some company codes, read from its
// settings section (config/tulva.ini: "<secao>/razao_social_empresa_<code>"); an empty setting
// leaves the company's own legal name.
class NomesProdutor {
public:
    static NomesProdutor LeConfiguracao(const QString& secao, std::initializer_list<int> empresas);
    // The name printed for the company: its setting, or else `razaoSocial`.
    QString Nome(const QVariant& codigoEmpresa, const QString& razaoSocial) const;

private:
    QHash<int, QString> porEmpresa_;
};

// "MERCADORIA PRODUZIDA POR " + name + " SIF " + SIF, for the note's own company (its code, legal
// name and SIF); empty when the company has no SIF.
QString LinhaProdutor(const NomesProdutor& nomes, const QVariant& codigoEmpresa, const QString& razaoSocial,
                      const QString& sif);

// The driver of a load (TULVA_VEN.ROMANEIO.CODIGO_MOTORISTA, TULVA_RH.FUNCIONARIO.NOME): none
// when the load or its driver is not found; an empty name when the driver has none.
std::optional<QString> MotoristaCarga(platform::Connection& banco, EtiquetaPrograma etiqueta,
                                      const QVariant& sequencialRomaneio);

} // namespace tulva::layouts
