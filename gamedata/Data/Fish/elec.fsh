# Елец (Leuciscus leuciscus)
system name:elec
name:Елец
caught name:ельца
maximal weight:350
minimal weight:30
maximal depth:300
minimal depth:30
favourite depth:bottom-35:center-60:top-75
filter:3
status:0
force:2
endurance:50
accuracy:5
day activity:92
night activity:15
price:1
rate:50
valuable weight:50
power:10
experience:1
exp rate:8
<!nsd
Муха:95:bio
Ручейник:90:bio
Короед:85:bio
Опарыш:85:bio
Мотыль:80:bio
Червь:70:bio
Хлеб:50:rast
blesna s:50:vertush
nsd!>
<!bit
tychki
rezkiy
!bit>
<!pr
Манка:Пшено
Анис
!pr>
end!Version-1.5
