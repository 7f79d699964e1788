#pragma once

// The entry-note console as the XML import tests open it: company 91 over the seeds notas_entrada
// and importacao_xml, with the detail, item and tax windows and the XML dialog registered as
// tulvafat registers them.

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "platform/Connection.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace tulva::test {

// Inside the caller's unit: the session on company 91, what the console lists its notes of
// category 9181 by (the user's permitted company, the company's country of seed notas_entrada,
// the category open to all), and the company's document-manager login pointing at the emission
// server's stand-in on that port.
inline void PreparaConsoleImportacao(platform::Connection& banco, int porta)
{
    banco.execute(QStringLiteral("CALL tulva_pkg_tulva.set_empresa(91)"));
    banco.execute(QStringLiteral("INSERT INTO tulva.empresas_permitidas (username, codigo_empresa) VALUES (tulva.usuario_banco(), 91) "
                                 "ON CONFLICT DO NOTHING"));
    banco.execute(QStringLiteral("UPDATE tulva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 91"));
    banco.execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 0 WHERE numero = 9181"));
    banco.execute(QStringLiteral("DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 91"));
    banco.execute(QStringLiteral("INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha, "
                                 "edoc_delimitador, identificacao_ambiente_nfe, edoc_https) "
                                 "VALUES (91, '127.0.0.1', :porta, 'G1', 'usr', 's3nh@', '|', 2, 0)"),
                  {{QStringLiteral("porta"), QString::number(porta)}});
}

// The console shown with the windows it makes, its detail and the XML dialog (prepared for
// company 91) handed back.
inline void AbreConsoleImportacao(std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo>& console,
                                  entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo*& detalhe,
                                  entry_notes::xml_import::TF_Dados_XML_Novo*& dialogo)
{
    entry_notes::detail::RegistraJanelaDetalhe();
    entry_notes::detail::RegistraJanelaItem();
    entry_notes::detail::RegistraJanelaTributacao();
    entry_notes::xml_import::RegistraDialogoXml();
    console = std::make_unique<entry_notes::list::TF_Nota_Entrada_Novo>();
    console->show();
    detalhe = qobject_cast<entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
    dialogo = qobject_cast<entry_notes::xml_import::TF_Dados_XML_Novo*>(entry_notes::F_Dados_XML_Novo.data());
    ASSERT_NE(detalhe, nullptr);
    ASSERT_NE(dialogo, nullptr);
    dialogo->Prepara(91);
}

} // namespace tulva::test
