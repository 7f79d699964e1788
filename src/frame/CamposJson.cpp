// Reading fields of the peers' JSON answers.
#include "frame/CamposJson.h"

#include <string>

namespace tulva::frame {

using Json = nlohmann::ordered_json;

QString TextoDoMembro(const Json& valor)
{
    return valor.is_string() ? QString::fromStdString(valor.get<std::string>()) : QString::fromStdString(valor.dump());
}

namespace {

// buscarCampoJson: true once a non-empty value was found (or the walk must end empty).
bool BuscaCampoJson(const Json& objeto, const QString& nome, QString& valor)
{
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        const Json& v = it.value();
        if (v.is_object()) {
            if (BuscaCampoJson(v, nome, valor)) return true;
        } else if (v.is_array()) {
            // An empty array, or one whose first element is no object, ends the search empty.
            if (v.empty() || !v.front().is_object()) {
                valor.clear();
                return true;
            }
            if (BuscaCampoJson(v.front(), nome, valor)) return true;
        } else if (QString::fromStdString(it.key()).trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            valor = TextoDoMembro(v);
            if (v.is_null()) valor.clear();
            return true;
        }
        if (!valor.isEmpty()) return true;
    }
    return false;
}

} // namespace

QString getCamposJsonString(const QString& json, const QString& nome)
{
    std::string ascii;
    ascii.reserve(json.size());
    for (const QChar c : json) ascii.push_back(c.unicode() < 128 ? char(c.unicode()) : '?');
    const Json documento = Json::parse(ascii, nullptr, false);
    if (documento.is_discarded() || !documento.is_object()) return {};
    QString valor;
    BuscaCampoJson(documento, nome.trimmed(), valor);
    return valor;
}

} // namespace tulva::frame
